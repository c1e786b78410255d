#pragma once

#include <vector>

#include "game/remote/remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// What levels pay and how many levels each new element takes.
struct LevelSequenceData : RemoteData<LevelSequenceData> {
    int baseCurrency = 0;
    int currencyFailDivider = 0;
    int addCurrencyPerPeriod = 0;
    int addCurrencyLevelPeriod = 0;
    int addCurrency = 0;
    int addCurrencyPeriod = 0;
    // Consecutive segments: a value n means n levels per new element.
    std::vector<int> levelsToNewElement;

    template <class V>
    void Reflect(V& v) {
        v("baseCurrency", baseCurrency);
        v("currencyFailDivider", currencyFailDivider);
        v("addCurrencyPerPeriod", addCurrencyPerPeriod);
        v("addCurrencyLevelPeriod", addCurrencyLevelPeriod);
        v("addCurrency", addCurrency);
        v("addCurrencyPeriod", addCurrencyPeriod);
        v("levelsToNewElement", levelsToNewElement);
    }
};

}  // namespace game
