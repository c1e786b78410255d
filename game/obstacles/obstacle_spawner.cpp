/*
 * Replaces a level marker with a live obstacle. Start launches Spawn, which waits for the library
 * to make the obstacle, sets its place on the road and only then passes it to the trigger or gives
 * the start signal.
 */
#include "game/obstacles/obstacle_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/obstacles/movement_trigger.h"
#include "game/obstacles/obstacle.h"
#include "game/obstacles/obstacles_library.h"
#include "game/road/path_object_placer.h"

namespace game {

void ObstacleSpawner::Start() {
    StartCoroutine(Spawn());
}

engine::Coroutine ObstacleSpawner::Spawn() {
    ObstaclesLibrary* library = ObstaclesLibrary::Instance();
    if (library == nullptr) {
        gameObject().SetActive(false);
        co_return;
    }
    // Made where it stands: its colliders enter the physics there.
    const engine::Result<engine::Handle<Obstacle>> loaded = co_await library->LoadElement(
        obstacleType, transform().parent(), {transform().position(), transform().rotation()});
    if (!loaded) engine::Log::Warning(loaded.error());
    // The load can also succeed with a null handle, as for a kind without a setup; that case ends
    // without a warning.
    if (Obstacle* obstacle = loaded ? loaded.value().Get() : nullptr) {
        const PathObjectPlacer* placer = GetComponent<PathObjectPlacer>();
        // The sideways offset comes from the marker's own placer; without one the obstacle goes on
        // the road line.
        obstacle->InitiateMovement(placer ? placer->Offset() : 0.0f);
        if (MovementTrigger* trigger = movementTrigger.get()) {
            trigger->SetObstacle(obstacle);
        } else {
            obstacle->StartMoving();
        }
    }
    // Reached after a failed load too, so the marker is hidden whatever came of it.
    gameObject().SetActive(false);
}

}  // namespace game
