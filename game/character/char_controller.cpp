#include "game/character/char_controller.h"

#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/core/game_controller.h"

namespace game {

void CharController::Awake() {
    _character = gameObject().GetComponent<Character>();
    GameController::OnLevelLoaded.Subscribe<&CharController::OnLevelLoaded>(this);
    _isWaitingForLevel = true;
}

void CharController::OnDestroy() {
    // The event is static: a controller destroyed before its level loaded must not stay in it.
    if (_isWaitingForLevel) {
        GameController::OnLevelLoaded.Unsubscribe<&CharController::OnLevelLoaded>(this);
    }
}

void CharController::Setup() {
    if (_isWaitingForLevel) {
        GameController::OnLevelLoaded.Unsubscribe<&CharController::OnLevelLoaded>(this);
        _isWaitingForLevel = false;
    }
}

void CharController::StartMoving() {
    if (_character) _character->StartMoving();
}

void CharController::Attack(bool isPlayer) {
    if (_character) _character->Attack(isPlayer);
}

void CharController::OnCharacterMove(float axis) {
    if (CharMovement* moving = _character ? _character->Movement() : nullptr) {
        moving->Move(axis, 1);
    }
}

void CharController::OnCharacterMove(float forward, float axis) {
    if (CharMovement* moving = _character ? _character->Movement() : nullptr) {
        moving->Move(axis, forward);
    }
}

}  // namespace game
