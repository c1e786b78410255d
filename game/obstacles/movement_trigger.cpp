/*
 * Starts the linked obstacle's motion when applied, and hides that obstacle when its road distance
 * comes close to the trigger's own. Update does the comparison and needs the obstacle, its
 * movement and a placer on this object.
 */
#include "game/obstacles/movement_trigger.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "game/obstacles/movement_linear.h"
#include "game/obstacles/obstacle.h"
#include "game/road/path_object_placer.h"

namespace game {

void MovementTrigger::Apply() {
    if (Obstacle* obstacle = _obstacle.Get()) obstacle->StartMoving();
}

void MovementTrigger::Update() {
    Obstacle* obstacle = _obstacle.Get();
    const PathObjectPlacer* placer = Placer();
    if (obstacle == nullptr || placer == nullptr) return;
    const MovementLinear* movement = obstacle->Movement();
    if (movement == nullptr) return;
    // A window rather than equality, because the distance changes in steps: 40.6 against 40 hides
    // the obstacle, 41 does not.
    if (std::abs(placer->Distance() - movement->Distance()) < 1.0f) {
        obstacle->gameObject().SetActive(false);
    }
}

PathObjectPlacer* MovementTrigger::Placer() {
    // The flag also remembers a lookup that found nothing, so it is not repeated on every Update.
    if (!_isPlacerLookedUp) {
        _placer = GetComponent<PathObjectPlacer>();
        _isPlacerLookedUp = true;
    }
    return _placer.Get();
}

}  // namespace game
