/*
 * Passes the road's calls on to whichever player GameController gives at that moment. The player
 * is looked up anew each time, so nothing here needs resetting when it changes.
 */
#include "game/stage/player_road_runner.h"

#include "engine/core/game_object.h"
#include "game/character/char_elements.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/character/pawn.h"
#include "game/core/game_controller.h"

namespace game {

engine::Transform* PlayerRoadRunner::Placement() const {
    Character* player = GameController::Player();
    // The transform belongs to the player's object, so the pointer is good only while that object
    // lives.
    return player ? &player->transform() : nullptr;
}

void PlayerRoadRunner::ApplyDamageFromObstacle(float amount) {
    Character* player = GameController::Player();
    // Null covers both a missing player and one without CharElements; Jump and MakeHit fold their
    // two checks in the same way.
    if (CharElements* elements = player ? player->GetComponent<CharElements>() : nullptr) {
        elements->ApplyDamageFromObstacle(amount);
    }
}

void PlayerRoadRunner::Jump(float height, float forwardSpeed) {
    Character* player = GameController::Player();
    if (CharMovement* movement = player ? player->Movement() : nullptr) {
        movement->Jump(height, forwardSpeed);
    }
}

void PlayerRoadRunner::MakeHit() {
    Character* player = GameController::Player();
    if (Pawn* pawn = player ? player->GetPawn() : nullptr) pawn->MakeHit();
}

}  // namespace game
