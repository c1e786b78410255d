#pragma once

#include <algorithm>

namespace game {

// The tuning of the money paid for time away: when it starts, how fast it grows with the
// upgrade prices, where it stops, and what the advert on the income panel does. Every value is
// read clamped to 1..1000000, so a slip in the file can neither divide by nothing nor pay for
// ever.
struct OfflineIncome {
    static constexpr int kLeast = 1;
    static constexpr int kMost = 1000000;

    int maxTimeOffline = 0;   // seconds of paid time beyond timeStartIncome at most
    int timeStartIncome = 0;  // seconds away before anything is paid; then paid too
    int reductionFactor = 0;  // the highest upgrade price is divided by it to give pay per second
    int currencyMultiplier = 0;  // what the advert multiplies the pay by
    int timeStartButton = 0;     // seconds before the panel's decline button shows
    int timerSaved = 30;         // seconds between stamps of the income date while the game runs

    int MaxTimeOffline() const { return Clamped(maxTimeOffline); }
    int TimeStartIncome() const { return Clamped(timeStartIncome); }
    int ReductionFactor() const { return Clamped(reductionFactor); }
    int CurrencyMultiplier() const { return Clamped(currencyMultiplier); }
    int TimeStartButton() const { return Clamped(timeStartButton); }
    int TimerSaved() const { return Clamped(timerSaved); }

    template <class V>
    void Reflect(V& v) {
        v("maxTimeOffline", maxTimeOffline);
        v("timeStartIncome", timeStartIncome);
        v("reductionFactor", reductionFactor);
        v("currencyMultiplier", currencyMultiplier);
        v("timeStartButton", timeStartButton);
        v("timerSaved", timerSaved);
    }

private:
    static int Clamped(int value) { return std::clamp(value, kLeast, kMost); }
};

}  // namespace game
