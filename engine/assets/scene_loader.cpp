/*
 * Connects scene names to scene assets and builds them into the world, at once or over several
 * frames. Registering a scene gives the world a callback that loads and builds the asset whenever
 * the world asks for that scene. LoadSceneAsync goes through the same world call but raises a
 * shared flag that makes the callback leave the scene empty, then fills it batch by batch. Its
 * per-frame callback reports through the state it shares with the returned operation.
 */
#include "engine/assets/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/frame_pump.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/scene_build.h"
#include "engine/core/load_failure.h"
#include "engine/core/world.h"

namespace engine::assets {

// What the world's scene builders share with the loader.
struct SceneLoader::Shared {
    // Scene name to asset id, for LoadSceneAsync. Registering a name again replaces its id.
    std::map<std::string, std::string, std::less<>> assetIds;
    // Set while an asynchronous load asks the world for its scene: that load builds it itself.
    bool leaveEmpty = false;
};

namespace {
constexpr float kFilesShare = 0.1f;
// The tenth left over belongs to Finish: progress is 0.1 once the asset is loaded, 0.5 with half
// the roots built and 0.9 with all of them.
constexpr float kBuildShare = 0.8f;
}  // namespace

SceneLoader::SceneLoader(World& world, AssetDatabase& database, SceneLoadSettings settings)
    : world_(world),
      database_(database),
      settings_(settings),
      shared_(std::make_shared<Shared>()) {}

void SceneLoader::RegisterScene(std::string name, std::string assetId) {
    shared_->assetIds[name] = assetId;
    // The callback shares ownership of the shared state, so it does not need the loader itself,
    // but it refers to the database and the world directly.
    world_.RegisterScene(name, [shared = shared_, &database = database_, &world = world_, name,
                                assetId](Scene& scene) {
        if (shared->leaveEmpty) {
            return;
        }
        // The asset is requested when the scene loads, not when it is registered, so a bad file
        // shows up only here.
        auto asset = database.Load<SceneAsset>(assetId);
        if (!asset) {
            LoadFailure::Report(world, "Scene '" + name + "' stays empty: " + asset.error());
            return;
        }
        SceneBuild::BuildAll(world, std::move(asset.value()), scene, &database.buildHooks());
    });
}

Result<void> SceneLoader::RegisterScenes(std::string_view folder) {
    const std::filesystem::path base = database_.root() / folder;
    std::error_code error;
    if (!std::filesystem::is_directory(base, error)) {
        return Error{base.string() + ": no such scene folder"};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);  // registration order is the build index
    for (const auto& file : files) {
        std::filesystem::path name = file.lexically_relative(base);
        name.replace_extension();
        // The name is relative to the scene folder, the id to the database root:
        // "scenes/caves/Level_02.json" gives the name "caves/Level_02" and the id
        // "scenes/caves/Level_02". The generic form keeps forward slashes on every platform.
        std::filesystem::path id = file.lexically_relative(database_.root());
        id.replace_extension();
        RegisterScene(name.generic_string(), id.generic_string());
    }
    return {};
}

Result<void> SceneLoader::BuildPersistentScene(std::string_view assetId) {
    auto asset = database_.Load<SceneAsset>(assetId);
    if (!asset) {
        return Error{asset.error()};
    }
    SceneBuild::BuildAll(world_, std::move(asset.value()), world_.persistentScene(),
                         &database_.buildHooks());
    return {};
}

SceneLoadOperation SceneLoader::LoadSceneAsync(std::string_view name) {
    SceneLoadOperation operation;
    auto state = operation.state_;
    struct Progress {
        std::unique_ptr<SceneBuild> build;
        Scene* scene = nullptr;
        bool built = false;
    };
    // Kept behind a shared pointer so that the callback can change it from one frame to the next
    // although its own captures are constant.
    auto progress = std::make_shared<Progress>();
    RepeatEachFrame(
        world_,
        [shared = shared_, &world = world_, &database = database_,
         rootsPerFrame = settings_.rootsPerFrame, state, progress,
         name = std::string(name)]() -> bool {
            if (!progress->build) {
                const auto known = shared->assetIds.find(name);
                if (known == shared->assetIds.end()) {
                    state->result.Fail("no scene named '" + name + "'");
                    return true;
                }
                auto asset = database.Load<SceneAsset>(known->second);
                if (!asset) {
                    state->result.Fail(asset.error());
                    return true;
                }
                // Raised only around LoadScene, which runs the registered callback; without it the
                // callback would build every root and the batches below would build them again.
                // The asset is loaded before this, so an unknown name or a bad file adds no scene.
                shared->leaveEmpty = true;
                progress->scene = world.LoadScene(name);
                shared->leaveEmpty = false;
                progress->build = std::make_unique<SceneBuild>(
                    world, std::move(asset.value()), *progress->scene, &database.buildHooks());
                state->progress = kFilesShare;
                return false;
            }
            // Other code may unload the scene between frames, so this is checked before each
            // further batch and before Finish.
            if (!progress->scene->isLoaded()) {
                state->result.Fail("scene '" + name + "' was unloaded while it loaded");
                return true;
            }
            if (!progress->built) {
                // With 70 roots and 32 per frame, three frames build 32, 32 and 6 roots. Finish
                // then runs on a frame of its own.
                progress->built = progress->build->BuildNext(rootsPerFrame);
                state->progress = kFilesShare + kBuildShare * progress->build->progress();
                return false;
            }
            progress->build->Finish();
            // Set before the result, so code that reacts to the finished task already reads full
            // progress.
            state->progress = 1.0f;
            state->result.Succeed(progress->scene);
            return true;
        });
    return operation;
}

}  // namespace engine::assets
