#pragma once

#include "game/persistence/soft_currency_analytics.h"

namespace game {

// Money earned and spent, reported to analytics through BrennikWrapper.
class PublisherSoftCurrency : public SoftCurrencyAnalytics {
public:
    void TrackSoftIncome(int amount, int total) override;
    void TrackSoftOutcome(int amount, int total) override;
};

}  // namespace game
