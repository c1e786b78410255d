/*
 * Works out the boss's health and damage from the saved level, and scales the damage down by the
 * revives taken.
 */
#include "game/combat/enemy_pumping_controller.h"

#include <algorithm>
#include <cmath>

#include "game/combat/stepped_progression.h"
#include "game/persistence/player_data.h"

namespace game {
namespace {

int StepsOfLevel() {
    // Level 1 is zero steps, so it gets the plain start values.
    return PlayerData::Instance().level.Value() - 1;
}

}  // namespace

float EnemyPumpingController::GetHealth() {
    const EnemyPumpingData& d = CurrentSetupData();
    return SteppedProgression<float>{d.healthStart, d.healthUp, d.healthStep, d.healthUpStep}
        .ValueAfter(StepsOfLevel());
}

float EnemyPumpingController::GetDamage() {
    const EnemyPumpingData& d = CurrentSetupData();
    const float damage =
        SteppedProgression<float>{d.damageStart, d.damageUp, d.damageStep, d.damageUpStep}
            .ValueAfter(StepsOfLevel());
    const int revives = PlayerData::Instance().revivesCount.Value();
    // With a multiplier of 0.8 and a minimum of 0.7, no revive gives 1, one gives 0.8 and two give
    // 0.7 instead of 0.64. std::clamp needs the minimum to be at most 1.
    const float factor = std::clamp(static_cast<float>(std::pow(d.reviveDamageMultiplier, revives)),
                                    d.reviveMinMultiplier, 1.0f);
    return damage * factor;
}

}  // namespace game
