#pragma once

#include "game/character/char_combat_data.h"
#include "game/character/char_movement_data.h"

namespace game {

// A fighter's starting numbers, authored in a setup asset. Variants compute some combat
// numbers instead of taking the authored ones, so everything reads them through the
// properties.
class CharSetup {
public:
    virtual ~CharSetup() = default;

    float acceleration = 0;
    float speed = 0;
    float axisSpeed = 0;
    float controllerAxisSpeed = 0;
    float levelWidth = 0;
    float startPosition = 0;

    float health = 0;
    float damage = 0;
    float attackSpeed = 0;
    float adrenalinMultiplier = 0;

    virtual float Health() const { return health; }
    virtual float Damage() const { return damage; }
    virtual float AttackSpeed() const { return attackSpeed; }
    virtual float AdrenalinMultiplier() const { return adrenalinMultiplier; }

    CharCombatData CombatData() const {
        return {Health(), Damage(), AttackSpeed(), AdrenalinMultiplier()};
    }
    CharMovementData MovementData() const {
        return {acceleration, speed, axisSpeed, controllerAxisSpeed, levelWidth, startPosition};
    }

    template <class V>
    void Reflect(V& v) {
        v("acceleration", acceleration);
        v("speed", speed);
        v("axisSpeed", axisSpeed);
        v("controllerAxisSpeed", controllerAxisSpeed);
        v("levelWidth", levelWidth);
        v("startPosition", startPosition);
        v("health", health);
        v("damage", damage);
        v("attackSpeed", attackSpeed);
        v("adrenalinMultiplier", adrenalinMultiplier);
    }
};

// The player's fighter: health, damage and the adrenalin multiplier follow the bought
// upgrades (the authored values stand when the scene has no upgrades).
class CharPlayerSetup : public CharSetup {
public:
    float Health() const override;
    float Damage() const override;
    float AdrenalinMultiplier() const override;
};

}  // namespace game
