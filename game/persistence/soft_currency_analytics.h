#pragma once

#include "game/core/scene_singleton.h"

namespace game {

// Where money changes are reported: the publishing SDK's bridge provides it. When none is loaded
// the report is skipped and the money still changes.
class SoftCurrencyAnalytics : public SceneSingleton<SoftCurrencyAnalytics> {
public:
    // amount is the size of the change, total the balance before it.
    virtual void TrackSoftIncome(int amount, int total) = 0;
    virtual void TrackSoftOutcome(int amount, int total) = 0;
};

}  // namespace game
