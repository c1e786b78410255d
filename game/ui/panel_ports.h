#pragma once

#include "game/core/scene_singleton.h"

// What the panel manager asks of areas that sit beside the result screens: the chest game and
// the offline income. The areas that own them provide the components; a missing one answers
// "nothing to offer".
namespace game {

class ChestGamePort : public SceneSingleton<ChestGamePort> {
public:
    // Enough keys are held for the chest game after a win.
    virtual bool IsChestGameAvailable() = 0;
};

class OfflineIncomePort : public SceneSingleton<OfflineIncomePort> {
public:
    // Whether money earned while the app was closed waits to be collected.
    virtual bool ShowIncome() = 0;
    // Starts the income panel's clock.
    virtual void StartTimerDate() = 0;
};

}  // namespace game
