#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/character/char_combat.h"

namespace game {

class Character;

// A fighter's blows in the boss fight: one attack clip per blow, the four clips in turn, faster
// when the blows come quickly; the damage lands on the target when the clip signals its impact.
// A blow that restarts the clip before the previous one's impact cuts that one's damage off.
class CombatFighter : public engine::Component, public CharCombat {
public:
    template <class V>
    void Reflect(V&) {}

    void StartCombat(Character& self, Character& target) override;
    void Attack(Character& self, bool isPlayer) override;
    void MakeDamage(Character& self, int attackIndex) override;
    void EndAttack(Character& self) override;

    Character* AttackTarget() const;
    int Combo() const { return _combo; }

private:
    engine::Handle<Character> _attackTarget;
    double _attackTimeStamp = 0;
    int _combo = 0;
};

}  // namespace game
