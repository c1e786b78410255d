/*
 * Feeds the root objects of a scene asset to an ObjectTreeBuilder in batches, with built_ marking
 * where the next batch starts. BuildAll runs the same steps in one call.
 */
#include "engine/assets/scene_build.h"

#include <limits>

namespace engine::assets {

SceneBuild::SceneBuild(World& world, std::shared_ptr<const SceneAsset> asset, Scene& scene,
                       const BuildHooks* hooks)
    : asset_(std::move(asset)), scene_(scene), builder_(world, hooks) {}

bool SceneBuild::BuildNext(std::size_t maxRoots) {
    const auto& objects = asset_->objects();
    // Comparing the remainder first keeps built_ + maxRoots from overflowing when BuildAll passes
    // the largest size. With 70 roots, 64 built and a maximum of 32, the end is 70.
    const std::size_t end =
        objects.size() - built_ <= maxRoots ? objects.size() : built_ + maxRoots;
    for (; built_ < end; ++built_) builder_.AddTopInScene(objects[built_], scene_);
    return built_ == objects.size();
}

float SceneBuild::progress() const {
    const auto total = asset_->objects().size();
    // An empty scene counts as complete, which avoids dividing by zero.
    return total == 0 ? 1.0f : static_cast<float>(built_) / static_cast<float>(total);
}

void SceneBuild::Finish() {
    builder_.Finish();
}

void SceneBuild::BuildAll(World& world, std::shared_ptr<const SceneAsset> asset, Scene& scene,
                          const BuildHooks* hooks) {
    SceneBuild build(world, std::move(asset), scene, hooks);
    build.BuildNext(std::numeric_limits<std::size_t>::max());
    build.Finish();
}

}  // namespace engine::assets
