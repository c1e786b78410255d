#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/math/math.h"
#include "game/character/char_setup.h"
#include "game/character/e_char_state.h"
#include "game/core/e_element.h"
#include "game/core/e_skin.h"
#include "game/core/pumping_type.h"

namespace game {

class AnimNotify;
class CharModifier;
class CharMovement;
class CharVisualManager;
class Pawn;

// A fighter, the player's or a boss's: health, damage, adrenalin, what it is doing, its death
// and its one revive. It works through its movement, its pawn (animator and ragdoll) and its
// visual manager, all on the same fighter.
class Character : public engine::Component {
public:
    engine::assets::Link<Pawn> pawn;
    engine::assets::Link<CharMovement> movement;
    engine::assets::Link<CharVisualManager> charVisualManager;
    engine::assets::Link<AnimNotify> animNotify;
    engine::assets::AssetRef<CharSetup> characterSetup;
    float deathDamageVelocity = 1;
    float deathUpVelocity = 2;
    bool hasRevive = true;

    template <class V>
    void Reflect(V& v) {
        v("pawn", pawn);
        v("movement", movement);
        v("charVisualManager", charVisualManager);
        v("animNotify", animNotify);
        v("characterSetup", characterSetup);
        v("deathDamageVelocity", deathDamageVelocity);
        v("deathUpVelocity", deathUpVelocity);
        v("hasRevive", hasRevive);
    }

    engine::Event<bool> OnCharacterDied;          // isSelf
    engine::Event<float, float> OnHealthChanged;  // health, maxHealth
    engine::Event<float> OnDamaged;               // damage
    engine::Event<bool> OnRevive;                 // isRevived

    // The setup to use instead of loading characterSetup (a fighter built in code).
    void SetCharacterSetup(std::shared_ptr<const CharSetup> setup) { _setup = std::move(setup); }
    const CharSetup* Setup() const { return _setup.get(); }

    // Takes the setup's numbers, loads the looks and wires the fighter's events. A failed load
    // fails the task and leaves the fighter without numbers and not alive.
    engine::Task<void> Initiate(ESkin skin, std::vector<EElement> elements,
                                std::vector<float> amounts, std::string hatId);
    engine::Task<void> SetNewSkin(ESkin skin, bool isForced);
    engine::Task<void> SetNewHat(const std::string& id, bool isForced);

    void SetHealth(float newHealth);
    void ApplyFatalDamage();
    void ApplyDamage(float damage, bool selfDamage);
    // A blow from damagePosition: a lethal one throws the body away from it.
    void ApplyDamage(float damage, const engine::Vector3& damagePosition, bool selfDamage);
    void Kill(const engine::Vector3& damageVelocity, bool isSelf);
    void Revive(bool isRevived);
    void SetState(ECharState newState);
    void StartMoving();
    void Move(float forward, float axis);
    void MakeCosmeticHit();
    void AddModifier(CharModifier& modifier);
    void RemoveModifier(CharModifier& modifier);
    void SetParameters(PumpingType type, bool money);
    void DebugSetSpeed(float speed);

    // The fight, carried out by the fighter's CharCombat when it has one.
    void StartCombat(Character& target);
    void Attack(bool isPlayer);
    void MakeDamage(int attackIndex);
    void EndAttack();

    Pawn* GetPawn() const;
    CharMovement* Movement() const;
    CharVisualManager* VisualManager() const;
    engine::Transform* Root() const;
    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    float MaxDamageMult() const { return _maxDamageMult; }
    float BaseDamage() const { return _damage; }
    float AttackSpeed() const { return _attackSpeed; }
    // The blow's damage: from the base at no adrenalin to base x MaxDamageMult at full.
    float Damage() const;
    float Adrenalin() const { return _adrenalin; }
    void SetAdrenalin(float value);
    bool IsAlive() const { return _isAlive; }
    bool IsInitiated() const { return _isInitiated; }
    ECharState CurrentState() const { return _currentState; }
    int ModifierCount() const { return static_cast<int>(_modifiers.size()); }

protected:
    void LateUpdate() override;

private:
    AnimNotify* Notify() const;
    void TakeCombatNumbers();
    void OnJumpStarted();
    void OnJumpFinished();

    std::shared_ptr<const CharSetup> _setup;
    float _health = 0;
    float _maxHealth = 0;
    float _attackSpeed = 0;
    float _damage = 0;
    float _maxDamageMult = 0;
    bool _isAlive = false;
    std::vector<engine::Handle<CharModifier>> _modifiers;
    std::vector<engine::Handle<CharModifier>>
        _modifiersWalked;  // LateUpdate's copy, kept for its room
    float _adrenalin = 0;
    ECharState _currentState = ECharState::Run;
    ECharState _stateBeforeJump = ECharState::Run;
    engine::Connections _movementConnections;
    engine::Connections _connections;
    bool _isInitiated = false;
};

}  // namespace game
