/*
 * Turns trigger events into one speed change on the player's fighter: entering applies it, leaving
 * takes it back, and isActivated keeps the two paired.
 */
#include "game/character/constant_char_modifier.h"

#include "game/character/character.h"
#include "game/character/modifier_setup_load.h"
#include "game/core/game_controller.h"
#include "game/road/lifter_contact.h"

namespace game {

void ConstantCharModifier::Awake() {
    CharModifier::Awake();
    // A setup given earlier through SetSetup is kept, and nothing is loaded.
    if (!_setup)
        _setup = LoadModifierSetup(setup, "Constant modifier '" + gameObject().name() + "'");
}

void ConstantCharModifier::ApplyModifier(Character& character) {
    // The sign flips here: a reduceBaseSpeed of 3 becomes a speed of -3.
    SetSpeed(_setup ? -_setup->reduceBaseSpeed : 0.0f);
    CharModifier::ApplyModifier(character);
}

void ConstantCharModifier::RemoveModifier(Character& character) {
    SetSpeed(0);
    character.RemoveModifier(*this);
}

void ConstantCharModifier::OnTriggerEnter(engine::Collider& other) {
    // A second player collider entering must not apply the slowdown twice.
    if (isActivated || !IsPlayerCollider(other)) return;
    isActivated = true;
    if (Character* player = GameController::Player()) ApplyModifier(*player);
}

void ConstantCharModifier::OnTriggerExit(engine::Collider& other) {
    if (!isActivated || !IsPlayerCollider(other)) return;
    isActivated = false;
    if (Character* player = GameController::Player()) RemoveModifier(*player);
}

}  // namespace game
