#pragma once

namespace game {

// The combat half of a fighter's setup, as its variant computes it.
struct CharCombatData {
    float health = 0;
    float damage = 0;
    float attackSpeed = 0;
    float adrenalinMultiplier = 0;
};

}  // namespace game
