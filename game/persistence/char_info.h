#pragma once

namespace game::save {

// The levels of the bought upgrades.
struct CharInfo {
    int levelHealth = 1;
    int levelDamage = 1;
    int levelAttackSpeed = 1;

    template <class V>
    void Reflect(V& v) {
        v("levelHealth", levelHealth);
        v("levelDamage", levelDamage);
        v("levelAttackSpeed", levelAttackSpeed);
    }
};

}  // namespace game::save
