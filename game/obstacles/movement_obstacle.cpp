/*
 * Holds back the inherited movement until the runner is near enough. Both positions are projected
 * onto the current road every tick, so the gap is measured along the road and not in a straight
 * line.
 */
#include "game/obstacles/movement_obstacle.h"

#include "engine/core/transform.h"
#include "game/road/path_manager.h"
#include "game/road/road_runner.h"

namespace game {

void MovementObstacle::UpdateMovement() {
    const RoadRunner* runner = RoadRunner::Instance();
    const engine::Transform* player = runner ? runner->Placement() : nullptr;
    const PathManager* manager = PathManager::Instance();
    const engine::BezierPath* road = manager ? manager->CurrentPath() : nullptr;
    if (player == nullptr || road == nullptr) return;
    const float playerDistance = road->ClosestDistance(player->position());
    const float ownDistance = road->ClosestDistance(transform().position());
    // With distanceToMove 10, an obstacle at 58 waits while the runner is at 45 (gap 13) and moves
    // at 49 (gap 9). The gap is signed: once the runner is past, it is negative and still passes.
    if (ownDistance - playerDistance < distanceToMove) MovementLinear::UpdateMovement();
}

}  // namespace game
