#include "game/scenes/currency_setup.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/remote/level_sequence_data.h"

namespace game {
namespace {
constexpr std::int64_t kMaxPay = std::numeric_limits<int>::max();
constexpr std::int64_t kMinPay = std::numeric_limits<int>::min();

std::int64_t Saturated(std::int64_t value) {
    return std::clamp(value, kMinPay, kMaxPay);
}
}  // namespace

CurrencySetup CurrencySetup::From(const LevelSequenceData& data) {
    return {
        .baseCurrency = data.baseCurrency,
        .addCurrency = data.addCurrency,
        .addLevelPeriod = data.addCurrencyLevelPeriod,
        .addPerPeriod = data.addCurrencyPerPeriod,
        .failDivider = data.currencyFailDivider,
        .currencyPeriod = data.addCurrencyPeriod,
    };
}

int CurrencySetup::GetLevelCurrency(int levelNumber, bool isWin) const {
    std::int64_t base = baseCurrency;
    std::int64_t step = addPerPeriod;
    int a = currencyPeriod;
    int b = addLevelPeriod;
    for (int level = 1; level <= levelNumber; ++level) {
        if (a == 0) step = Saturated(step + addCurrency);
        if (b == 0) base = Saturated(base + step);
        a = (a != 0 ? a : currencyPeriod) - 1;
        b = (b != 0 ? b : addLevelPeriod) - 1;
    }
    if (isWin) return static_cast<int>(base);
    return failDivider == 0 ? 0 : static_cast<int>(base / failDivider);
}

}  // namespace game
