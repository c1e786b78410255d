#pragma once

#include "game/core/scene_singleton.h"

// What the panel manager asks of an area that sits beside the result screens: the offline
// income. The area that owns it provides the component; a missing one answers "nothing to
// offer".
namespace game {

class OfflineIncomePort : public SceneSingleton<OfflineIncomePort> {
public:
    // Whether money earned while the app was closed waits to be collected.
    virtual bool ShowIncome() = 0;
    // Starts the income panel's clock.
    virtual void StartTimerDate() = 0;
};

}  // namespace game
