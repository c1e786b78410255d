#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/core/connection.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/core/result.h"
#include "engine/core/task.h"
#include "game/core/scene_singleton.h"
#include "game/scenes/addressable_asset.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The level scene's door to templates kept outside the scenes (pick-ups, obstacles, skins,
// hats): it loads a template once per reference (concurrent requests share the load), makes
// instances under a parent, and releases the template when the last instance it tracks for
// that reference is destroyed. Whatever it still holds is released with its scene.
class AddressableAssetsLoader : public SceneSingleton<AddressableAssetsLoader> {
public:
    // The new instance; a null handle for an unset reference. Fails when the template cannot
    // be loaded or the parent is destroyed first. With isReleasedAfterDestroy the instance
    // releases its reference when it is destroyed. With at, the instance stands there in the
    // world from the moment it is made.
    engine::Task<engine::ObjectHandle> LoadTemplate(
        const engine::assets::TemplateRef& assetReference, engine::Transform* parent,
        bool isReleasedAfterDestroy,
        std::optional<engine::assets::InstancePlacement> at = std::nullopt);
    // When go is destroyed its reference is released, and with withUnload every asset nothing
    // holds any more is released too.
    void ReleaseAssetAfterDestroy(engine::GameObject& go,
                                  const engine::assets::TemplateRef& assetReference,
                                  bool withUnload);

    // Instances of the reference made here and not yet released.
    int TrackedInstances(const engine::assets::TemplateRef& assetReference) const;
    // Whether a template load of the reference is held.
    bool HoldsLoad(const engine::assets::TemplateRef& assetReference) const;

protected:
    void OnDestroy() override;

private:
    engine::Coroutine RunLoadTemplate(engine::assets::TemplateRef assetReference,
                                      engine::ObjectHandle parent, bool hasParent,
                                      bool isReleasedAfterDestroy,
                                      std::optional<engine::assets::InstancePlacement> at,
                                      engine::TaskSource<engine::ObjectHandle> done);
    engine::Coroutine LoadAsset(engine::assets::TemplateRef assetReference,
                                engine::Result<void>& outcome);
    engine::Coroutine InstantiateTemplate(engine::assets::TemplateRef assetReference,
                                          engine::ObjectHandle parent, bool hasParent,
                                          std::optional<engine::assets::InstancePlacement> at,
                                          engine::Result<engine::ObjectHandle>& made);
    void ReleaseAsset(const engine::assets::TemplateRef& assetReference, AddressableAsset* obj);
    void OnAssetDestroyed(const engine::assets::TemplateRef& assetReference, AddressableAsset* obj);
    void OnAssetDestroyedWithUnload(const engine::assets::TemplateRef& assetReference,
                                    AddressableAsset* obj);

    std::map<engine::assets::TemplateRef, std::vector<engine::ObjectHandle>> _instantiatedObjects;
    std::map<engine::assets::TemplateRef, engine::assets::TemplateLoad> _asyncOperationHandles;
    // Markers that still report to this loader, unsubscribed when it goes first.
    std::vector<engine::Connection> _markerConnections;
};

}  // namespace game
