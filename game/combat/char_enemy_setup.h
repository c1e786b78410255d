#pragma once

#include "game/character/char_setup.h"

namespace game {

// The boss's numbers: its authored setup, with health and damage taken from the boss's growth
// (by the player's level and this level's revives) whenever they are read, so a revive re-reads
// the weakened damage. The authored values stand when the scene has no EnemyPumpingController.
class CharEnemySetup : public CharSetup {
public:
    CharEnemySetup() = default;
    explicit CharEnemySetup(const CharSetup& authored) : CharSetup(authored) {}

    float Health() const override;
    float Damage() const override;
};

}  // namespace game
