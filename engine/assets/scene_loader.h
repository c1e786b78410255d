#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/core/task.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace engine::assets {

class AssetDatabase;

struct SceneLoadSettings {
    // Root objects built per frame by an asynchronous load.
    std::size_t rootsPerFrame = 32;
};

// One asynchronous scene load: progress 0..1 and the task that gives the loaded scene. Copies
// share the same load. Reading the files is the first tenth of the progress, building the root
// objects the next eight tenths, and waking them (Awake, OnEnable) the last.
class SceneLoadOperation {
public:
    float progress() const { return state_->progress; }
    bool isDone() const { return state_->result.isDone(); }
    Task<Scene*> task() const { return state_->result.task(); }

private:
    friend class SceneLoader;
    struct State {
        float progress = 0.0f;
        TaskSource<Scene*> result;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Scenes built from scene assets. A registered scene loads by name through World::LoadScene
// (at once) or LoadSceneAsync (over a few frames); either way it is added beside the loaded
// scenes and does not become the active one. The database must outlive the world's loads.
class SceneLoader {
public:
    SceneLoader(World& world, AssetDatabase& database, SceneLoadSettings settings = {});

    void RegisterScene(std::string name, std::string assetId);
    // Every asset file below folder is a scene named by its id below the folder
    // ("scenes/Level_01" is the scene "Level_01").
    Result<void> RegisterScenes(std::string_view folder = "scenes");
    // Builds a scene asset into the world's persistent scene.
    Result<void> BuildPersistentScene(std::string_view assetId);

    // Completes on a later frame with the scene, or fails with the reason (unknown name, a bad
    // asset file, the scene unloaded before it finished).
    SceneLoadOperation LoadSceneAsync(std::string_view name);

private:
    struct Shared;

    World& world_;
    AssetDatabase& database_;
    SceneLoadSettings settings_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine::assets
