#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_ref.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/character/wear_hat_data_setup.h"
#include "game/core/scene_singleton.h"

namespace engine {
class Transform;
}

namespace game {

// The level scene's wearable hats: which slot and template each hat id has, and making one.
class WearLibrary : public SceneSingleton<WearLibrary> {
public:
    engine::assets::AssetRef<WearHatDataSetup> wearHatDataSetup;

    template <class V>
    void Reflect(V& v) {
        v("wearHatDataSetup", wearHatDataSetup);
    }

    // Data at hand instead of the asset (a scene built in code).
    void SetWearHatDataSetup(std::shared_ptr<const WearHatDataSetup> data) {
        _data = std::move(data);
    }

    bool TryGetWearHat(const std::string& id, WearHatSetup& setup) const;
    // The new hat under parent, made through the scene's AddressableAssetsLoader and kept until
    // its owner releases it; a null handle for an id without a setup or a setup without a
    // template (no hat).
    engine::Task<engine::ObjectHandle> LoadHat(const std::string& id, engine::Transform& parent);
    // Marks a hat made by LoadHat to release its template when it is destroyed.
    void ReleaseAfterDestroy(engine::GameObject& hat, const std::string& id) const;

protected:
    void Awake() override;

private:
    std::shared_ptr<const WearHatDataSetup> _data;
};

}  // namespace game
