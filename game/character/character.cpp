/*
 * Runs a fighter's life: setup, health, state changes, death, revive and the speed its modifiers
 * add. Initiate has to come first, since it loads the setup, readies the movement and, once the
 * looks are loaded, takes the combat numbers and marks the fighter alive. Damage then flows
 * through ApplyDamage into Kill, which either offers the revive or ends in the ragdoll and
 * OnCharacterDied. SetState passes each state on to the pawn and the movement, and the fight
 * itself is handed to CharCombat.
 */
#include "game/character/character.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/character/anim_notify.h"
#include "game/character/char_combat.h"
#include "game/character/char_modifier.h"
#include "game/character/char_movement.h"
#include "game/character/char_visual_manager.h"
#include "game/character/pawn.h"
#include "game/character/player_pumping_port.h"
#include "game/core/game_event_manager.h"
#include "game/scenes/game_content.h"
#include "game/scenes/scene_controller.h"

namespace game {
namespace {

// The width of the level being played, when the persistent scene knows it.
std::optional<float> CurrentLevelWidth() {
    SceneController* scenes = SceneController::Instance();
    LevelSequenceSetup* sequence = scenes ? scenes->LevelSequence() : nullptr;
    if (sequence == nullptr) return std::nullopt;
    return sequence->CurrentLevel().LevelWidth();
}

// Returns null with the reason in failure, or the setup with failure left untouched.
std::shared_ptr<const CharSetup> LoadSetup(const engine::assets::AssetRef<CharSetup>& reference,
                                           std::string& failure) {
    GameContent* content = GameContent::Installed();
    if (!reference.isSet() || content == nullptr) {
        failure = "the fighter has no setup";
        return nullptr;
    }
    auto loaded = content->database().Load(reference);
    if (!loaded) {
        failure = loaded.error();
        return nullptr;
    }
    return loaded.value();
}

}  // namespace

// A link set on the component wins; otherwise the children are searched on each call. The getters
// below follow the same pattern.
Pawn* Character::GetPawn() const {
    return pawn ? pawn.get() : gameObject().GetComponentInChildren<Pawn>(true);
}

CharMovement* Character::Movement() const {
    return movement ? movement.get() : gameObject().GetComponent<CharMovement>();
}

CharVisualManager* Character::VisualManager() const {
    return charVisualManager ? charVisualManager.get()
                             : gameObject().GetComponentInChildren<CharVisualManager>(true);
}

AnimNotify* Character::Notify() const {
    return animNotify ? animNotify.get() : gameObject().GetComponentInChildren<AnimNotify>(true);
}

engine::Transform* Character::Root() const {
    Pawn* body = GetPawn();
    return body ? body->Root() : nullptr;
}

engine::Task<void> Character::Initiate(ESkin skin, std::vector<EElement> elements,
                                       std::vector<float> amounts, std::string hatId) {
    // A setup given through SetCharacterSetup or kept from an earlier call is used as it is, so
    // nothing is loaded twice.
    if (!_setup) {
        std::string failure;
        _setup = LoadSetup(characterSetup, failure);
        if (!_setup) return engine::Task<void>::FromResult(engine::Error{failure});
    }
    if (CharMovement* moving = Movement()) {
        CharMovementData data = _setup->MovementData();
        // The level's own width replaces the setup's; with no scene controller or level sequence
        // the setup's stays.
        data.levelWidth = CurrentLevelWidth().value_or(data.levelWidth);
        moving->Initiate(data, GetPawn());
        // Subscribed once per fighter: on a second Initiate, doubled handlers would run twice for
        // one jump or fall.
        if (_movementConnections.empty()) {
            _movementConnections +=
                moving->OnOverThePrecipice.Subscribe<&Character::ApplyFatalDamage>(this);
            _movementConnections +=
                moving->OnJumpStarted.Subscribe<&Character::OnJumpStarted>(this);
            _movementConnections +=
                moving->OnJumpFinished.Subscribe<&Character::OnJumpFinished>(this);
        }
    }
    engine::TaskSource<void> done;
    CharVisualManager* visuals = VisualManager();
    const engine::Task<void> looks = visuals ? visuals->Initiate(skin, elements, amounts, hatId)
                                             : engine::Task<void>::FromResult({});
    // The numbers are taken only when the looks are in, so a fighter on its first load is not
    // alive until then. The handle guards against the fighter being destroyed during the wait.
    looks.Then([self = engine::Handle<Character>(this), done](const engine::Result<void>& loaded) {
        auto source = done;
        if (!loaded) return source.Fail(loaded.error());
        Character* fighter = self.Get();
        if (fighter == nullptr) return source.Fail("the fighter was destroyed while loading");
        fighter->TakeCombatNumbers();
        source.Succeed();
    });
    return done.task();
}

// Refills health and resets the numbers on each Initiate, but wires the events only the first
// time, which _isInitiated marks.
void Character::TakeCombatNumbers() {
    const CharCombatData combat = _setup->CombatData();
    _health = _maxHealth = combat.health;
    _attackSpeed = combat.attackSpeed;
    _damage = combat.damage;
    _maxDamageMult = combat.adrenalinMultiplier;
    _isAlive = true;
    if (!_isInitiated) {
        if (AnimNotify* notify = Notify()) {
            _connections += notify->AttackEnded.Subscribe<&Character::EndAttack>(this);
            _connections += notify->MadeDamage.Subscribe<&Character::MakeDamage>(this);
        }
        _connections +=
            GameEventManager::Instance().ReviveClicked.Subscribe<&Character::Revive>(this);
    }
    _isInitiated = true;
}

engine::Task<void> Character::SetNewSkin(ESkin skin, bool isForced) {
    CharVisualManager* visuals = VisualManager();
    // In the Result state an unforced change is dropped, and the task still reports success.
    if (visuals == nullptr || (!isForced && _currentState == ECharState::Result)) {
        return engine::Task<void>::FromResult({});
    }
    return visuals->ReloadSkin(skin);
}

engine::Task<void> Character::SetNewHat(const std::string& id, bool isForced) {
    CharVisualManager* visuals = VisualManager();
    if (visuals == nullptr || (!isForced && _currentState == ECharState::Result)) {
        return engine::Task<void>::FromResult({});
    }
    return visuals->EquipHat(id);
}

void Character::SetHealth(float newHealth) {
    // Reaching 0 here does not call Kill; that happens in ApplyDamage.
    _health = std::clamp(newHealth, 0.0f, _maxHealth);
    OnHealthChanged.Raise(_health, _maxHealth);
}

void Character::ApplyFatalDamage() {
    // Takes exactly the health left, so it comes to 0 and Kill runs. Marking it as self damage
    // means no revive is offered.
    ApplyDamage(_health, true);
    OnHealthChanged.Raise(_health, _maxHealth);
}

void Character::ApplyDamage(float damage, bool selfDamage) {
    if (!_isAlive) return;
    _health -= damage;
    // Health is cut off at 0: a blow of 50 at 30 health leaves 0, not -20. Kill runs before
    // OnHealthChanged, so death listeners are called ahead of health listeners.
    if (_health <= 0) {
        _health = 0;
        Kill(engine::Vector3(0.0f), selfDamage);
    } else if (Pawn* body = GetPawn()) {
        body->MakeHit();
    }
    OnHealthChanged.Raise(_health, _maxHealth);
}

void Character::ApplyDamage(float damage, const engine::Vector3& damagePosition, bool selfDamage) {
    if (!_isAlive) return;
    _health -= damage;
    if (_health <= 0) {
        _health = 0;
        // With the default velocities, a blow from straight along negative x gives away = (1, 0,
        // 0) and a throw of 1 along x plus 2 upwards.
        const engine::Vector3 away =
            engine::math::Normalized(transform().position() - damagePosition);
        Kill(away * deathDamageVelocity + engine::math::kUp * deathUpVelocity, selfDamage);
    } else if (Pawn* body = GetPawn()) {
        body->MakeHit();
    }
    // Carries the full blow, even where it exceeds the health that was left. The overload without
    // a position does not raise this event.
    OnDamaged.Raise(damage);
    OnHealthChanged.Raise(_health, _maxHealth);
}

void Character::Kill(const engine::Vector3& damageVelocity, bool isSelf) {
    if (!_isAlive) return;
    // Cleared before anything else, so a second Kill set off by the calls below returns at the
    // guard.
    _isAlive = false;
    if (CharMovement* moving = Movement()) moving->StopMoving();
    // The revive path returns early: no ragdoll and no OnCharacterDied. hasRevive is used up
    // before the event goes out, so the next death takes the final path. A self-inflicted death
    // skips the offer.
    if (hasRevive && !isSelf) {
        SetState(ECharState::Revive);
        hasRevive = false;
        GameEventManager::Instance().OnReviveAvailable();
        return;
    }
    if (Pawn* body = GetPawn()) body->EnableRagdoll(true, damageVelocity);
    if (CharVisualManager* visuals = VisualManager()) visuals->DisableVfx();
    OnCharacterDied.Raise(isSelf);
}

// Alive is set for either answer, so a later Kill gets past its guard. Health is not touched here.
void Character::Revive(bool isRevived) {
    _isAlive = true;
    if (isRevived) {
        SetState(ECharState::Combat);
        // Replaces the current damage with the setup's, dropping what SetParameters had added.
        if (_setup) _damage = _setup->Damage();
    }
    OnRevive.Raise(isRevived);
}

void Character::SetState(ECharState newState) {
    _currentState = newState;
    Pawn* body = GetPawn();
    CharMovement* moving = Movement();
    // Writes the flying flag both ways, so going from Fly to Run or GiantRun clears it. It does
    // not set the fighter moving again after a stop; StartMoving does that.
    const auto run = [&](int moveState, bool flying) {
        if (body) {
            body->SetState(0);
            body->SetMoveState(moveState);
        }
        if (moving) moving->IsFlying = flying;
    };
    const auto stop = [&](int state) {
        if (body) body->SetState(state);
        if (moving) moving->StopMoving();
    };
    switch (newState) {
        case ECharState::Run: run(0, false); break;
        case ECharState::GiantRun: run(1, false); break;
        case ECharState::Fly: run(2, true); break;
        case ECharState::Combat: stop(1); break;
        case ECharState::Result:
            if (body) body->PlayResultAnimation();
            if (moving) moving->StopMoving();
            break;
        case ECharState::Revive: stop(3); break;
        // Leaves the movement and its flying flag alone, so the fighter keeps travelling through
        // the jump.
        case ECharState::Jump:
            if (body) body->SetState(4);
            break;
    }
}

void Character::OnJumpStarted() {
    // A second start in mid-air must not store Jump as the state to return to, or the landing
    // would lead back into Jump.
    if (_currentState != ECharState::Jump) _stateBeforeJump = _currentState;
    SetState(ECharState::Jump);
}

// The element layers settle the running state after a landing; until they speak the fighter
// goes back to the run it had before the jump.
void Character::OnJumpFinished() {
    // If another state such as Combat or Revive took over in the air, the landing leaves it in
    // place.
    if (_currentState == ECharState::Jump) SetState(_stateBeforeJump);
}

void Character::StartMoving() {
    if (CharMovement* moving = Movement()) moving->StartMoving(1);
}

void Character::Move(float forward, float axis) {
    // CharMovement takes the axis first, so the two arguments change places here.
    if (CharMovement* moving = Movement()) moving->Move(axis, forward);
}

void Character::MakeCosmeticHit() {
    if (Pawn* body = GetPawn()) body->MakeHit();
}

// Held by handle, so a destroyed modifier reads as null in LateUpdate instead of dangling. Adding
// one twice counts its speed twice, and RemoveModifier takes out both entries.
void Character::AddModifier(CharModifier& modifier) {
    _modifiers.emplace_back(&modifier);
}

void Character::RemoveModifier(CharModifier& modifier) {
    const engine::Handle<CharModifier> handle(&modifier);
    std::erase(_modifiers, handle);
}

void Character::LateUpdate() {
    CharMovement* moving = Movement();
    if (moving == nullptr) return;
    float speed = 0;
    // A modifier may take itself off while it runs: the walk goes over a copy, whose room stays.
    _modifiersWalked.assign(_modifiers.begin(), _modifiers.end());
    for (const auto& handle : _modifiersWalked) {
        CharModifier* modifier = handle.Get();
        if (modifier == nullptr) {
            std::erase(_modifiers, handle);
            continue;
        }
        // Read before ProcessModifier, so a modifier that ends itself there still counts this
        // time.
        const float contribution = modifier->Speed();
        modifier->ProcessModifier();
        speed += contribution;
    }
    moving->SpeedModifier = speed;
}

void Character::SetParameters(PumpingType type, bool money) {
    if (!_setup) return;
    const CharCombatData combat = _setup->CombatData();
    PlayerPumpingPort* pumping = PlayerPumpingPort::Instance();
    if (type == PumpingType::HEALTH) {
        const float added = pumping ? pumping->SetHealth(money) : 0.0f;
        // Computed from the setup's base rather than the current value, so upgrades do not pile
        // up: base 100 with 20 added gives 120, and a later call with 30 gives 130. Health is also
        // refilled to the new maximum.
        _health = _maxHealth = combat.health + added;
    } else if (type == PumpingType::DAMAGE) {
        const float added = pumping ? pumping->SetDamage(money) : 0.0f;
        _damage = combat.damage + added;
        std::ostringstream line;
        line << "DAMAGE_UP_" << _damage;
        engine::Log::Info(line.str());
    }
}

void Character::DebugSetSpeed(float speed) {
    if (CharMovement* moving = Movement()) moving->SetSpeed(speed);
}

float Character::Damage() const {
    // With base 10 and multiplier 3, half adrenalin gives 10 + 10 * 0.5 * 2 = 20 and full gives
    // 30. The max keeps a multiplier below 1 from lowering the blow under its base.
    return _damage + std::max(0.0f, _damage * _adrenalin * (_maxDamageMult - 1.0f));
}

void Character::SetAdrenalin(float value) {
    _adrenalin = std::clamp(value, 0.0f, 1.0f);
    GameEventManager::Instance().OnPlayerAdrenalinUpdated(_adrenalin);
}

// CharCombat is looked up on each call; a fighter without one ignores this and the three calls
// below.
void Character::StartCombat(Character& target) {
    if (auto* combat = gameObject().GetComponent<CharCombat>()) combat->StartCombat(*this, target);
}

void Character::Attack(bool isPlayer) {
    if (auto* combat = gameObject().GetComponent<CharCombat>()) combat->Attack(*this, isPlayer);
}

// Also called by the AnimNotify event wired in TakeCombatNumbers, as is EndAttack, so the clip's
// timing decides when the blow lands.
void Character::MakeDamage(int attackIndex) {
    if (auto* combat = gameObject().GetComponent<CharCombat>()) {
        combat->MakeDamage(*this, attackIndex);
    }
}

void Character::EndAttack() {
    if (auto* combat = gameObject().GetComponent<CharCombat>()) combat->EndAttack(*this);
}

}  // namespace game
