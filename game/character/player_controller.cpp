/*
 * Connects the player's fighter to input and to the game's event bus. Setup makes the
 * subscriptions, after which input drives the character, and the character's death and health
 * changes are passed to GameEventManager. Steering has its own connection so that it can end
 * separately from the rest.
 */
#include "game/character/player_controller.h"

#include "game/character/char_input.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/core/game_event_manager.h"

namespace game {

void PlayerController::Setup() {
    CharController::Setup();
    // Prevents a repeated Setup from subscribing twice. The flag is set only once there is a
    // character, so a call made too early can be followed by another.
    if (_isSetUp || _character == nullptr) return;
    _isSetUp = true;
    _connections +=
        GameEventManager::Instance().GamePlayStarted.Subscribe<&PlayerController::StartRunning>(
            this);
    if (CharInput* input = CharInput::Instance()) {
        // Held apart from _connections so that SetMoveToPoint can drop steering while the other
        // subscriptions stay.
        _steering = input->OnMoveAxis.Subscribe<&PlayerController::OnMoveAxis>(this);
        _connections += input->OnAttacking.Subscribe<&PlayerController::OnAttacking>(this);
    }
    _connections += _character->OnCharacterDied.Subscribe<&PlayerController::OnPlayerDied>(this);
    _connections += _character->OnHealthChanged.Subscribe<&PlayerController::OnHealthUpdated>(this);
    _connections += _character->OnRevive.Subscribe<&PlayerController::OnRevive>(this);
}

void PlayerController::OnAttacking() {
    if (_character) _character->Attack(true);
}

void PlayerController::OnPlayerDied(bool isSelf) {
    GameEventManager::Instance().OnPlayerDead(isSelf);
}

void PlayerController::OnHealthUpdated(float health, float maxHealth) {
    GameEventManager::Instance().OnPlayerHealthUpdated(health, maxHealth);
}

void PlayerController::OnRevive(bool isRevived) {
    if (_character == nullptr) return;
    if (isRevived) {
        // A revive restores full health, while a refused one goes through Kill with no velocity.
        _character->SetHealth(_character->MaxHealth());
    } else {
        _character->Kill(engine::Vector3(0.0f), false);
    }
}

void PlayerController::SetMoveToPoint(float targetDistance, std::function<void()> callBack) {
    if (_character == nullptr) return;
    // Steering is dropped before the walk begins, so the move axis can no longer reach
    // OnCharacterMove during it.
    _steering.Reset();
    _character->SetHealth(_character->Health());
    _character->SetState(ECharState::Run);
    // Last, since a fighter already standing there arrives at once and the arrival starts the
    // fight, which must not be undone by the running state.
    if (CharMovement* moving = _character->Movement()) {
        // Only the movement component receives callBack, so it does not run for a character that
        // has none.
        moving->MoveToPoint(targetDistance, 0, std::move(callBack));
    }
}

}  // namespace game
