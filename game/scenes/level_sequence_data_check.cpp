/*
 * Checks a level sequence record in two passes, the pay numbers and then the segment list, and
 * returns an error for the first value that breaks a rule.
 */
#include "game/scenes/level_sequence_data_check.h"

#include <string_view>
#include <utility>

namespace game {

engine::Result<void> CheckLevelSequenceData(const LevelSequenceData& data,
                                            const std::string& memberPrefix) {
    // A negative pay, divider or period would take money from the wallet or stall the pay rule.
    const std::pair<std::string_view, int> payNumbers[] = {
        {"baseCurrency", data.baseCurrency},
        {"currencyFailDivider", data.currencyFailDivider},
        {"addCurrencyPerPeriod", data.addCurrencyPerPeriod},
        {"addCurrencyLevelPeriod", data.addCurrencyLevelPeriod},
        {"addCurrency", data.addCurrency},
        {"addCurrencyPeriod", data.addCurrencyPeriod},
    };
    for (const auto& [name, value] : payNumbers) {
        if (value < 0) {
            return engine::Error{"member '" + memberPrefix + std::string(name) +
                                 "': must be 0 or more, not " + std::to_string(value)};
        }
    }
    // GetPiecesPerLevel falls back to the last segment through back(), which needs a non-empty
    // list.
    if (data.levelsToNewElement.empty()) {
        return engine::Error{"member '" + memberPrefix + "levelsToNewElement': the list is empty"};
    }
    // A 0 at the end of the list would become the divisor in GetPiecesPerLevel, and a negative
    // entry would raise the position it counts down. With the prefix "data." a bad third entry is
    // reported as 'data.levelsToNewElement[2]'.
    for (std::size_t i = 0; i < data.levelsToNewElement.size(); ++i) {
        if (data.levelsToNewElement[i] <= 0) {
            return engine::Error{"member '" + memberPrefix + "levelsToNewElement[" +
                                 std::to_string(i) +
                                 "]': a segment holds at least one level, not " +
                                 std::to_string(data.levelsToNewElement[i])};
        }
    }
    return {};
}

}  // namespace game
