#pragma once

#include "game/core/scene_singleton.h"

namespace game {

// The player's bought upgrades as the player's setup reads them. The upgrades area provides
// the component that answers from the upgrade levels; without one in the scene the player
// fights with the authored numbers of its setup and buys nothing.
class PlayerPumpingPort : public SceneSingleton<PlayerPumpingPort> {
public:
    virtual float GetHealth() = 0;
    virtual float GetDamage() = 0;
    virtual float InitialAdrenalinMultiplier() = 0;
    // Raise one level (paying when money is true); each returns what the level adds.
    virtual float SetHealth(bool money) = 0;
    virtual float SetDamage(bool money) = 0;
};

}  // namespace game
