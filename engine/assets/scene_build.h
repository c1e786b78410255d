#pragma once

#include <cstddef>
#include <memory>

#include "engine/assets/object_tree_builder.h"
#include "engine/assets/scene_asset.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace engine::assets {

// Builds a scene asset's objects into a scene, a few root objects at a time so that a load
// can spread over frames. Nothing in the scene wakes until Finish, which binds the links and
// activates the roots in file order.
class SceneBuild {
public:
    SceneBuild(World& world, std::shared_ptr<const SceneAsset> asset, Scene& scene,
               const BuildHooks* hooks = nullptr);

    // Builds up to maxRoots more root objects; true once all are built.
    bool BuildNext(std::size_t maxRoots);
    // Share of the root objects built, 0..1.
    float progress() const;
    void Finish();

    // The whole build at once.
    static void BuildAll(World& world, std::shared_ptr<const SceneAsset> asset, Scene& scene,
                         const BuildHooks* hooks = nullptr);

private:
    std::shared_ptr<const SceneAsset> asset_;
    Scene& scene_;
    ObjectTreeBuilder builder_;
    std::size_t built_ = 0;
};

}  // namespace engine::assets
