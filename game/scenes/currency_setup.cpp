#include "game/scenes/currency_setup.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/math/integer.h"
#include "game/remote/level_sequence_data.h"

namespace game {
namespace {

using engine::math::SaturatingAdd;
using engine::math::SaturatingMultiply;

constexpr std::uint64_t kMostUnsigned = std::numeric_limits<std::uint64_t>::max();

std::uint64_t AddUnsigned(std::uint64_t a, std::uint64_t b) {
    return a > kMostUnsigned - b ? kMostUnsigned : a + b;
}

std::uint64_t MultiplyUnsigned(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > kMostUnsigned / b ? kMostUnsigned : a * b;
}

// The sum of floor((a·i + b) / m) for i from 0 to n − 1, stopping at the largest value. Each
// round takes the whole quotients out and swaps the roles of a and m, as Euclid's algorithm
// does, so it takes a few dozen rounds at most. The bounds of int keep a·n + b far inside 64 bits.
std::uint64_t FloorSum(std::uint64_t n, std::uint64_t m, std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    while (true) {
        if (a >= m) {
            sum = AddUnsigned(sum, MultiplyUnsigned(n * (n - 1) / 2, a / m));
            a %= m;
        }
        if (b >= m) {
            sum = AddUnsigned(sum, MultiplyUnsigned(n, b / m));
            b %= m;
        }
        const std::uint64_t highest = a * n + b;
        if (highest < m) return sum;
        n = highest / m;
        b = highest % m;
        std::swap(m, a);
    }
}

std::int64_t Signed(std::uint64_t value) {
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(value > kMost ? kMost : value);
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

// Level by level, the step grows by addCurrency on levels 1 + k·currencyPeriod (k ≥ 1; only on
// level 1 when the period is 0), and then the pay grows by the step on levels 1 + n·addLevelPeriod
// (n ≥ 1; only on level 1 when that period is 0). The pay is therefore the base, plus the starting
// step once per growth of the pay, plus addCurrency once for every step growth that came before
// each growth of the pay: a sum of floor(n·addLevelPeriod / currencyPeriod).
int CurrencySetup::GetLevelCurrency(int levelNumber, bool isWin) const {
    std::int64_t pay = baseCurrency;
    if (levelNumber >= 1) {
        const std::int64_t levelsAfterFirst = levelNumber - 1;
        std::int64_t payGrowths = 0, stepGrowthsBeforePayGrowths = 0;
        if (addLevelPeriod == 0) {
            payGrowths = 1;
            stepGrowthsBeforePayGrowths = currencyPeriod == 0 ? 1 : 0;
        } else {
            payGrowths = levelsAfterFirst / addLevelPeriod;
            stepGrowthsBeforePayGrowths =
                currencyPeriod == 0 ? payGrowths
                                    : Signed(FloorSum(static_cast<std::uint64_t>(payGrowths),
                                                      static_cast<std::uint64_t>(currencyPeriod),
                                                      static_cast<std::uint64_t>(addLevelPeriod),
                                                      static_cast<std::uint64_t>(addLevelPeriod)));
        }
        pay = SaturatingAdd(pay, SaturatingMultiply(payGrowths, std::int64_t{addPerPeriod}));
        pay = SaturatingAdd(
            pay, SaturatingMultiply(stepGrowthsBeforePayGrowths, std::int64_t{addCurrency}));
    }
    const int winPay = engine::math::SaturatedInt(pay);
    if (isWin) return winPay;
    return failDivider == 0 ? 0 : winPay / failDivider;
}

}  // namespace game
