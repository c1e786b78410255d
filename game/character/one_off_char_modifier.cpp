/*
 * Slows the player on the first trigger contact, then lets ProcessModifier shrink the slowdown
 * linearly with the time since that contact until the modifier is removed. Without a setup both
 * the slowdown and the fade time count as zero, so the first ProcessModifier call ends it.
 */
#include "game/character/one_off_char_modifier.h"

#include "engine/core/world.h"
#include "game/character/character.h"
#include "game/character/modifier_setup_load.h"
#include "game/core/game_controller.h"
#include "game/road/lifter_contact.h"

namespace game {

void OneOffCharModifier::Awake() {
    CharModifier::Awake();
    // A setup already handed over through SetSetup is kept and nothing is loaded.
    if (!_setup)
        _setup = LoadModifierSetup(setup, "One-off modifier '" + gameObject().name() + "'");
}

void OneOffCharModifier::ApplyModifier(Character& character) {
    SetSpeed(-ReduceBaseSpeed());
    _timeStamp = world().time().time();
    CharModifier::ApplyModifier(character);
}

void OneOffCharModifier::RemoveModifier(Character& character) {
    SetSpeed(0);
    character.RemoveModifier(*this);
}

void OneOffCharModifier::ProcessModifier() {
    const float resetTime = _setup ? _setup->resetTime : 0.0f;
    // A fade of no length (or a negative one, which would grow without end) is over at once.
    const float t =
        resetTime > 0 ? static_cast<float>(world().time().time() - _timeStamp) / resetTime : 1.0f;
    if (t < 1) {
        // With reduceBaseSpeed 4 and resetTime 2, half a second after contact t is 0.25 and the
        // speed is -3.
        SetSpeed(-(1 - t) * ReduceBaseSpeed());
        return;
    }
    if (Character* player = GameController::Player()) {
        RemoveModifier(*player);
    } else {
        // RemoveModifier needs a character, so with no player only the speed is cleared.
        SetSpeed(0);
    }
}

void OneOffCharModifier::OnTriggerEnter(engine::Collider& other) {
    if (isActivated || !IsPlayerCollider(other)) return;
    // Set before the player is looked up, so the zone is spent even when there is none.
    isActivated = true;
    if (Character* player = GameController::Player()) ApplyModifier(*player);
}

}  // namespace game
