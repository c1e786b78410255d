#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/combat/combat_asset_types.h"
#include "game/combat/offline_income_controller.h"
#include "game/scenes/game_content.h"
#include "pumping_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kStamp = "2026-06-01 12:00:00";

// The worked example of the income: 60 s before any pay, an hour's cap beyond that, a price of
// 500 paying 5 a second, the advert tripling it.
OfflineIncome ExampleTuning() {
    return {.maxTimeOffline = 3600,
            .timeStartIncome = 60,
            .reductionFactor = 100,
            .currencyMultiplier = 3,
            .timeStartButton = 5,
            .timerSaved = 30};
}

// A level-2 player back at the start screen, its upgrades priced, its income last stamped at
// kStamp; the device clock is set per case.
class OfflineIncomeTest : public PumpingTest {
protected:
    OfflineIncomeController& StartIncome(std::vector<int> prices = {200, 500}, int level = 2) {
        PlayerPumpingController& pumping = Start("{}");
        pumping.prices = std::move(prices);
        PlayerData& save = PlayerData::Instance();
        save.IncomeShow = false;
        save.level.SetValue(level);
        SetStamp(kStamp);
        auto& income = world_->CreateObject("Income").AddComponent<OfflineIncomeController>();
        income.SetOfflineIncome(ExampleTuning());
        return income;
    }
    static void SetStamp(const std::string& text) {
        PlayerData::Instance().dateTimeIncome.SetValue({{}, text});
    }
    static std::string Stamp() {
        return PlayerData::Instance().dateTimeIncome.Value().dateTimeString;
    }
    static void SetClockAfterStamp(double seconds) {
        const engine::DateTime at = engine::DateTime::Parse(kStamp).value().AddSeconds(seconds);
        SetClock(at.ToString().c_str());
    }
    static std::string Now() { return engine::DeviceClock::Device().Now().ToString(); }
};

TEST_F(OfflineIncomeTest, PaysForTheTimeAwayPastTheStartUpToTheCap) {
    struct Case {
        double secondsAway;
        bool shown;
        int money;
    };
    const Case cases[] = {
        {60, false, 0},       // no more than the start: nothing
        {61, true, 305},      // 5 a second for all 61
        {600.5, true, 3000},  // whole seconds only
        {7200, true, 18300},  // capped at 3600 + 60 seconds
        {-30, false, 0},      // the clock moved back
        {-86400 * 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        OfflineIncomeController& income = StartIncome();
        SetClockAfterStamp(c.secondsAway);
        EXPECT_EQ(income.ShowIncome(), c.shown);
        EXPECT_EQ(income.GetMoney(), c.money);
        // Paid income restarts the count from now; unpaid leaves the stamp as it was.
        EXPECT_EQ(Stamp(), c.shown ? Now() : std::string(kStamp));
        EXPECT_EQ(PlayerData::Instance().GetMoney(), 0) << "the panel credits, not the check";
    }
}

// A price at the end of int over the whole cap is more than a wallet holds: it stops there.
TEST_F(OfflineIncomeTest, AnIncomePastWhatAWalletHoldsStopsAtTheMost) {
    OfflineIncomeController& income = StartIncome({std::numeric_limits<int>::max()});
    SetClockAfterStamp(7200);
    EXPECT_TRUE(income.ShowIncome());
    EXPECT_EQ(income.GetMoney(), std::numeric_limits<int>::max());
}

TEST_F(OfflineIncomeTest, PaysNothingWithoutALevelPastTheFirstAPriceOrATuning) {
    struct Case {
        const char* what;
        std::vector<int> prices;
        int level;
        bool alreadyShown;
        bool tuned;
    };
    const Case cases[] = {
        {"level 1", {500}, 1, false, true},
        {"no upgrade priced yet", {}, 2, false, true},
        {"prices of nothing", {0, 0}, 2, false, true},
        {"asked before in this run of the app", {500}, 2, true, true},
        {"no tuning", {500}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tuned) {
            StartIncome(c.prices, c.level);
        } else {
            Start("{}").prices = c.prices;
            PlayerData::Instance().level.SetValue(c.level);
            SetStamp(kStamp);
            world_->CreateObject("Untuned").AddComponent<OfflineIncomeController>();
        }
        PlayerData::Instance().IncomeShow = c.alreadyShown;
        SetClockAfterStamp(7200);
        OfflineIncomeController& income = *OfflineIncomeController::Instance();
        EXPECT_FALSE(income.ShowIncome());
        EXPECT_EQ(income.GetMoney(), 0);
        EXPECT_EQ(Stamp(), kStamp);
    }
}

// A date text the game cannot read counts from the default moment, years back: the cap.
TEST_F(OfflineIncomeTest, AnUnreadableDateCountsFromTheDefaultDateWithOneWarning) {
    OfflineIncomeController& income = StartIncome();
    SetStamp("yesterday-ish");
    SetClockAfterStamp(10);
    EXPECT_TRUE(income.ShowIncome());
    EXPECT_EQ(income.GetMoney(), 18300);
    EXPECT_EQ(Stamp(), Now());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "DateTimeIncome"));
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

TEST_F(OfflineIncomeTest, TheDateIsStampedEveryTimerSavedLessOneSecondsForAsLongAsItRuns) {
    OfflineIncomeController& income = StartIncome();
    SetClock(kStamp);
    income.StartTimerDate();
    const auto secondsOf = [this](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            world_->Step(1.0f / 60.0f);
        }
    };
    secondsOf(28.5f);
    EXPECT_EQ(Stamp(), kStamp);
    secondsOf(1.0f);  // 29 s in: t + 1 reaches 30
    const std::string first = Stamp();
    EXPECT_NE(first, kStamp);
    EXPECT_EQ(first, Now());
    secondsOf(28.0f);
    EXPECT_EQ(Stamp(), first);
    secondsOf(1.0f);  // 58 s in: the second stamp
    EXPECT_EQ(Stamp(), Now());
    EXPECT_NE(Stamp(), first);
}

TEST(OfflineIncomeTuningTest, EveryValueIsReadWithinOneToAMillion) {
    const OfflineIncome wild{.maxTimeOffline = 0,
                             .timeStartIncome = -60,
                             .reductionFactor = 2000000000,
                             .currencyMultiplier = 3,
                             .timeStartButton = 1000000,
                             .timerSaved = 1000001};
    EXPECT_EQ(wild.MaxTimeOffline(), 1);
    EXPECT_EQ(wild.TimeStartIncome(), 1);
    EXPECT_EQ(wild.ReductionFactor(), 1000000);
    EXPECT_EQ(wild.CurrencyMultiplier(), 3);
    EXPECT_EQ(wild.TimeStartButton(), 1000000);
    EXPECT_EQ(wild.TimerSaved(), 1000000);
}

// The shipped tuning: pay from a minute away, capped at two hours, an hour at level 2's prices
// worth a level or two of pay, tripled by the advert.
TEST_F(OfflineIncomeTest, TheShippedTuningLoadsIntoTheController) {
    GameContentSettings settings;
    settings.assetsRoot = SHIPPED_ASSETS;
    auto content = std::make_unique<GameContent>(*world_, settings);
    RegisterCombatAssetTypes(content->database());
    GameContent::Install(std::move(content));
    engine::GameObject& holder = world_->CreateObject("Shipped");
    holder.SetActive(false);
    holder.AddComponent<OfflineIncomeController>().offlineIncome.id = "economy/offline_income";
    holder.SetActive(true);
    const auto* income = holder.GetComponent<OfflineIncomeController>();
    EXPECT_EQ(income->TimeStartIncome(), 60);
    EXPECT_EQ(income->MaxTimeOffline(), 7200);
    EXPECT_EQ(income->ReductionFactor(), 4000);
    EXPECT_EQ(income->CurrencyMultiplier(), 3);
    EXPECT_EQ(income->TimeStartButton(), 3);
    EXPECT_EQ(income->TimerSaved(), 30);
    GameContent::Install(nullptr);
}

}  // namespace
}  // namespace game::testing
