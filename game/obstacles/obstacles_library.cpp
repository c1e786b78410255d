/*
 * Holds the scene's obstacle data and makes obstacles from it. Awake loads the data asset;
 * LoadElement finds the kind's setup, asks the asset loader for an instance of its template and
 * turns the object it gets into an Obstacle handle, delivered through a task of its own.
 */
#include "game/obstacles/obstacles_library.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/obstacles/obstacle.h"
#include "game/scenes/addressable_assets_loader.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

// A task that has already succeeded with a null handle, so callers can await it just like a real
// load.
engine::Task<engine::Handle<Obstacle>> Nothing() {
    return engine::Task<engine::Handle<Obstacle>>::FromResult(engine::Handle<Obstacle>());
}

}  // namespace

void ObstaclesLibrary::Awake() {
    SceneSingleton::Awake();
    GameContent* content = GameContent::Installed();
    // Data set before Awake takes precedence, and the asset is then not loaded.
    if (_data || !obstaclesDataSetup.isSet() || content == nullptr) return;
    auto loaded = content->database().Load(obstaclesDataSetup);
    if (!loaded) {
        engine::Log::Warning(loaded.error());
        return;
    }
    _data = std::move(loaded).value();
}

bool ObstaclesLibrary::TryGetObstacleSetup(
    EObstacle obstacle, std::shared_ptr<const ObstacleSetup>& obstacleData) const {
    // False as long as there is no data, with obstacleData left unchanged.
    return _data && _data->TryGetObstacleSetup(obstacle, obstacleData);
}

engine::Task<engine::Handle<Obstacle>> ObstaclesLibrary::LoadElement(
    EObstacle obstacle, engine::Transform* parent, const engine::assets::InstancePlacement& at) {
    std::shared_ptr<const ObstacleSetup> setup;
    if (!TryGetObstacleSetup(obstacle, setup)) return Nothing();
    AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
    if (loader == nullptr) return Nothing();
    engine::TaskSource<engine::Handle<Obstacle>> done;
    loader->LoadTemplate(setup->obstacleAsset, parent, true, at)
        .Then([done](const engine::Result<engine::ObjectHandle>& made) mutable {
            if (!made) {
                done.Fail(made.error());
                return;
            }
            engine::GameObject* object = made.value().Get();
            // An object that is gone, or has no Obstacle, still counts as success with a null
            // handle; only a failed load fails the task.
            done.Succeed(
                engine::Handle<Obstacle>(object ? object->GetComponent<Obstacle>() : nullptr));
        });
    return done.task();
}

}  // namespace game
