#pragma once

#include <memory>

#include "engine/assets/asset_ref.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/character/skins_data_setup.h"
#include "game/core/scene_singleton.h"

namespace engine {
class Transform;
}

namespace game {

class SkinManager;

// The level scene's skins: which template each skin is, and making one on a fighter.
class SkinsLibrary : public SceneSingleton<SkinsLibrary> {
public:
    engine::assets::AssetRef<SkinsDataSetup> skinsDataSetup;

    template <class V>
    void Reflect(V& v) {
        v("skinsDataSetup", skinsDataSetup);
    }

    // Data at hand instead of the asset (a scene built in code).
    void SetSkinsDataSetup(std::shared_ptr<const SkinsDataSetup> data) { _data = std::move(data); }

    bool TryGetSkin(ESkin skin, SkinSetup& setup) const;
    // The new skin under parent, made through the scene's AddressableAssetsLoader and kept
    // until its owner releases it; a null handle for a skin without a setup. Fails when the
    // template cannot be made or holds no SkinManager.
    engine::Task<engine::Handle<SkinManager>> LoadSkin(ESkin skin, engine::Transform& parent);

protected:
    void Awake() override;

private:
    std::shared_ptr<const SkinsDataSetup> _data;
};

}  // namespace game
