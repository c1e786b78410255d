#pragma once

namespace game {

struct LevelSequenceData;

// The money rule of a level sequence: what a level pays, growing by a step every few levels
// while the step itself grows every few levels. Every member is 0 or more (the level sequence's
// record is checked for that where it is read).
struct CurrencySetup {
    int baseCurrency = 0;
    int addCurrency = 0;
    int addLevelPeriod = 0;
    int addPerPeriod = 0;
    int failDivider = 0;
    int currencyPeriod = 0;

    static CurrencySetup From(const LevelSequenceData& data);

    // What the level pays on a win, or on a loss (the win amount divided by failDivider; nothing
    // when it is 0). Pay that would pass the largest int stops there; levels below 1 pay the
    // base. Any level number costs the same few steps.
    int GetLevelCurrency(int levelNumber, bool isWin) const;
};

}  // namespace game
