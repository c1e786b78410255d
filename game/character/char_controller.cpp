/*
 * Passes move and attack commands to the Character on the same object, ignoring them while there
 * is none. Awake subscribes to the level-loaded signal, and the first signal runs Setup, which
 * ends the subscription.
 */
#include "game/character/char_controller.h"

#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/core/game_controller.h"

namespace game {

void CharController::Awake() {
    _character = gameObject().GetComponent<Character>();
    _levelLoaded = GameController::OnLevelLoaded.Subscribe<&CharController::OnLevelLoaded>(this);
}

void CharController::Setup() {
    _levelLoaded.Reset();
}

void CharController::StartMoving() {
    if (_character) _character->StartMoving();
}

void CharController::Attack(bool isPlayer) {
    if (_character) _character->Attack(isPlayer);
}

void CharController::OnCharacterMove(float axis) {
    if (CharMovement* moving = _character ? _character->Movement() : nullptr) {
        // The single-axis form moves with a fixed forward of 1; Move takes the sideways axis
        // first.
        moving->Move(axis, 1);
    }
}

void CharController::OnCharacterMove(float forward, float axis) {
    if (CharMovement* moving = _character ? _character->Movement() : nullptr) {
        moving->Move(axis, forward);
    }
}

}  // namespace game
