/*
 * Handles one road enemy from touch to removal. Awake copies the tuning, the first trigger contact
 * with the runner books the cost as pending money, and Knock turns the runner's speed and sideways
 * offset into a ragdoll launch. A coroutine then switches the object off after the tuned delay.
 */
#include "game/combat/enemy.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/integer.h"
#include "engine/physics/collider.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/character/pawn.h"
#include "game/persistence/player_data.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

// The runner's fighter when the collider is part of it: the fighter's object carries the tag
// "Player". Other fighters, road objects and the enemy's own body parts do not count.
const Character* RunnerOf(const engine::Collider& collider) {
    const Character* fighter = collider.gameObject().GetComponentInParent<Character>();
    return fighter && fighter->gameObject().CompareTag("Player") ? fighter : nullptr;
}

}  // namespace

void Enemy::Awake() {
    GameContent* content = GameContent::Installed();
    // Leaving early keeps the default EnemySetup, so the enemy can still be knocked and still
    // pays.
    if (!setup.isSet() || content == nullptr) return;
    auto loaded = content->database().Load(setup);
    if (!loaded) {
        engine::Log::Warning("Enemy: " + loaded.error() + "; the default knock is used");
        return;
    }
    _setup = *loaded.value();
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (!_isAlive) return;
    const Character* runner = RunnerOf(other);
    if (runner == nullptr) return;
    // Cleared only after the runner test, so that a touch by something else does not use up the
    // one hit that pays.
    _isAlive = false;
    StoredValue<int>& pending = PlayerData::Instance().moneyAmountReceived;
    pending.SetValue(engine::math::SaturatingAdd(pending.Value(), _setup.Cost()));
    Knock(*runner);
}

void Enemy::Knock(const Character& runner) {
    const CharMovement* movement = runner.Movement();
    const float runnerSpeed = movement ? movement->CurrentSpeed() : 0.0f;
    const engine::Vector3 forward =
        engine::math::kForward * runnerSpeed * _setup.CharacterSpeedInherit();
    const float runnerX = runner.transform().position().x;
    const float ownX = transform().position().x;
    engine::Vector3 velocity;
    // With a middle field of 0.5, a runner at x 1.0 and an enemy at 0.2 are 0.8 apart, so the side
    // throw is used and its x is negated. An offset of exactly 0.5 also counts as a side hit.
    if (std::abs(runnerX - ownX) >= _setup.MiddleFieldSize()) {
        velocity = _setup.SideVelocity(world().random());
        // Thrown away from the runner's side.
        if (runnerX > ownX) velocity.x = -velocity.x;
    } else {
        velocity = _setup.MiddleVelocity(world().random());
    }
    if (Pawn* body = pawn.get()) body->EnableRagdoll(true, velocity + forward);
    // Runs even without a pawn, so an enemy that has no ragdoll still disappears.
    StartCoroutine(Remove(_setup.DeathDelay()));
}

engine::Coroutine Enemy::Remove(float delay) {
    co_await engine::WaitSeconds(delay);
    gameObject().SetActive(false);
}

}  // namespace game
