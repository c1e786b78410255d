#pragma once

namespace game {

class Character;

// The fighter's side of the boss fight: starting it, the blows on a tap or a timer, the damage
// dealt at the clips' events and the end of each blow. The combat area provides the component
// (on the fighter's object) that does this; the fighter forwards to it, and without one a
// fighter simply does not fight.
class CharCombat {
public:
    virtual ~CharCombat() = default;
    virtual void StartCombat(Character& self, Character& target) = 0;
    virtual void Attack(Character& self, bool isPlayer) = 0;
    virtual void MakeDamage(Character& self, int attackIndex) = 0;
    virtual void EndAttack(Character& self) = 0;
};

}  // namespace game
