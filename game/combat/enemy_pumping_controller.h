#pragma once

#include "game/core/scene_singleton.h"
#include "game/remote/enemy_pumping_data.h"
#include "game/remote/remote_setup.h"

namespace game {

// How strong the boss is: it grows with the player's level, and its blows weaken with every
// revive the player took in this level.
class EnemyPumpingController : public SceneSingleton<EnemyPumpingController> {
public:
    RemoteSetup<EnemyPumpingData> setup{&BrennikGameConfig::enemyPumping, "enemyPumping",
                                        &DefaultRemoteData::enemyPumpingSetup};

    const EnemyPumpingData& DefaultSetupData() const { return setup.DefaultSetupData(); }
    const EnemyPumpingData& CurrentSetupData() { return setup.CurrentSetupData(); }

    float GetHealth();
    float GetDamage();
};

}  // namespace game
