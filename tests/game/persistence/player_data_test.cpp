/*
 * Follows save data across app restarts and checks how the wallet changes, reports and limits
 * itself. Values are changed through PlayerData or written to the store as raw text, then Restart
 * opens the store again and loads them into a new world. RecordingAnalytics and MoneyListener
 * collect what a money change announces, so that amounts and order can be compared. The last tests
 * store values out of range and check the least value that is read and the warning that goes with
 * it.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "game/persistence/soft_currency_analytics.h"
#include "player_data_fixture.h"

namespace game {
namespace {

using PlayerDataTest = testing::PlayerDataTest;

// Records the money reports as (kind, amount, total).
class RecordingAnalytics : public SoftCurrencyAnalytics {
public:
    struct Report {
        std::string kind;
        int amount;
        int total;
        // Lets whole vectors of reports be compared at once, which checks their number and order
        // along with their contents.
        bool operator==(const Report&) const = default;
    };
    void TrackSoftIncome(int amount, int total) override {
        reports.push_back({"income", amount, total});
    }
    void TrackSoftOutcome(int amount, int total) override {
        reports.push_back({"outcome", amount, total});
    }
    std::vector<Report> reports;
};

// Keeps the balances that OnSaved passes on; it must outlive the connection, which calls it
// through a plain pointer.
struct MoneyListener {
    std::vector<int> saved;
    void OnSaved(int money) { saved.push_back(money); }
};

TEST_F(PlayerDataTest, SavedValuesSurviveARestart) {
    PlayerData& data = PlayerData::Instance();
    data.level.SetValue(5);
    data.level.Save();
    data.settings.MutableValue().isMusicEnabled = false;
    data.settings.Save();
    data.enemiesList.SetValue({ESkin::Pig, ESkin::Clown});
    data.enemiesList.Save();
    data.generatorCombinationItems.MutableValue().push_back(
        {{EElement::Fire, EElement::Radiation}});
    data.generatorCombinationItems.Save();
    data.dateTimeIncome.MutableValue().dateTimeString = "2025-03-04 05:06:07";
    data.dateTimeIncome.Save();
    data.spawnIndex.SetValue(2);  // never saved

    PlayerData& again = Restart();
    EXPECT_EQ(again.level.Value(), 5);
    EXPECT_FALSE(again.settings.Value().isMusicEnabled);
    EXPECT_TRUE(again.settings.Value().isSoundEnabled);
    // The skins are stored as their numbers, Pig as 3 and Clown as 5, so renumbering ESkin would
    // change the meaning of existing saves.
    EXPECT_EQ(Text("EnemiesList"), R"({"m_Version":"","m_Value":[3,5]})");
    EXPECT_EQ(again.enemiesList.Value(), (std::vector<ESkin>{ESkin::Pig, ESkin::Clown}));
    ASSERT_EQ(again.generatorCombinationItems.Value().size(), 1u);
    EXPECT_EQ(again.generatorCombinationItems.Value()[0].elements,
              (std::vector<EElement>{EElement::Fire, EElement::Radiation}));
    EXPECT_EQ(again.dateTimeIncome.Value().dateTimeString, "2025-03-04 05:06:07");
    // The moment is not part of the stored text, so after a load it is empty and only the string
    // can tell the date.
    EXPECT_EQ(again.dateTimeIncome.Value().dateTime, engine::DateTime{});
    EXPECT_EQ(again.spawnIndex.Value(), 0);
}

TEST_F(PlayerDataTest, SetMoneyReportsTheChangeAndSavesTheNewBalance) {
    // The recorder is a component in the current world and is in place before the first money
    // change, so that none goes unrecorded.
    auto& analytics = world_->CreateObject("analytics").AddComponent<RecordingAnalytics>();
    PlayerData& data = PlayerData::Instance();
    MoneyListener listener;
    // The connection is kept in a variable because the subscription has to last through the calls
    // below.
    const engine::Connection saved =
        data.Money().OnSaved.Subscribe<&MoneyListener::OnSaved>(&listener);

    // The argument is a change and not a new balance: 0 + 100 gives 100, then 100 - 40 gives 60,
    // and adding 0 leaves 60.
    data.SetMoney(100);
    data.SetMoney(-40);
    data.SetMoney(0);

    using Report = RecordingAnalytics::Report;
    // The total in a report is the balance before the change, and an outcome gives its amount
    // without the sign: -40 from 100 is reported as 40 with total 100. A change of 0 sends no
    // report but still saves, hence the second 60 below.
    EXPECT_EQ(analytics.reports, (std::vector<Report>{{"income", 100, 0}, {"outcome", 40, 100}}));
    EXPECT_EQ(listener.saved, (std::vector<int>{100, 60, 60}));
    EXPECT_EQ(Text("Money"), R"({"m_Version":"","m_Value":60})");
}

TEST_F(PlayerDataTest, SetMoneyWithoutAnalyticsStillChangesTheBalance) {
    PlayerData::Instance().SetMoney(30);
    EXPECT_EQ(Restart().GetMoney(), 30);
}

TEST_F(PlayerDataTest, UnreadableKeyFallsBackAloneAndTheRestLoads) {
    store().Set("level", R"({"m_Version":"","m_Value":4})");
    store().Set("CharInfo", R"({"m_Version":"","m_Value":{"levelHealth":"x"}})");

    // The texts are set first and the save data is loaded after them, because an object that is
    // already loaded would not see them.
    PlayerData& data = Restart();

    EXPECT_EQ(data.level.Value(), 4);
    EXPECT_EQ(data.charInfo.Value().levelHealth, 1);
    EXPECT_EQ(Text("CharInfo.corrupt"), R"({"m_Version":"","m_Value":{"levelHealth":"x"}})");
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "'CharInfo'"));
}

TEST_F(PlayerDataTest, TheWalletStopsAtTheEndsOfIntInsteadOfWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        int stored, change, balance;
        // The report keeps the amount asked for even where the balance is capped. In the first
        // case 2147483600 + 210 passes the largest int, 2147483647, by 163, so the balance stops
        // there while the report still says 210.
        RecordingAnalytics::Report report;
    } cases[] = {
        {2147483600, 210, kMost, {"income", 210, 2147483600}},
        {kMost, kMost, kMost, {"income", kMost, kMost}},
        {kMost, -kMost, 0, {"outcome", kMost, kMost}},
        {5, -3, 2, {"outcome", 3, 5}},
    };
    for (const auto& c : cases) {
        store().Set("Money", R"({"m_Version":"","m_Value":)" + std::to_string(c.stored) + "}");
        PlayerData& data = Restart();
        // Restart has just made a new world, so each case needs a recorder of its own there.
        auto& analytics = world_->CreateObject("analytics").AddComponent<RecordingAnalytics>();
        data.SetMoney(c.change);
        EXPECT_EQ(data.GetMoney(), c.balance) << c.stored << " + " << c.change;
        EXPECT_EQ(analytics.reports, std::vector<RecordingAnalytics::Report>{c.report}) << c.stored;
        // Loads the balance again to show that the capped value is also the one that was saved.
        EXPECT_EQ(Restart().GetMoney(), c.balance) << c.stored << " + " << c.change;
    }
}

TEST_F(PlayerDataTest, AStoredLevelBelowOneOrANegativeWalletIsReadAtItsLeastWithOneWarning) {
    const struct {
        const char* key;
        const char* stored;
        int level, money, warnings;
    } cases[] = {
        {"level", "-5", 1, 0, 1},          {"level", "0", 1, 0, 1},
        {"level", "-2147483648", 1, 0, 1}, {"level", "2147483647", 2147483647, 0, 0},
        {"Money", "-30", 1, 0, 1},         {"Money", "-2147483648", 1, 0, 1},
        {"Money", "0", 1, 0, 0},           {"Money", "70", 1, 70, 0},
    };
    for (const auto& c : cases) {
        // Both keys go, so the one a case does not set falls back to its default, 1 for the level
        // or 0 for the money, and adds no warning.
        store().Delete("level");
        store().Delete("Money");
        store().Set(c.key, std::string(R"({"m_Version":"","m_Value":)") + c.stored + "}");
        // The capture spans the whole test, so it is emptied before the load whose warnings are
        // counted.
        log_.Clear();
        PlayerData& data = Restart();
        EXPECT_EQ(data.level.Value(), c.level) << c.key << " " << c.stored;
        EXPECT_EQ(data.GetMoney(), c.money) << c.key << " " << c.stored;
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), c.warnings) << c.key << " " << c.stored;
        if (c.warnings > 0) {
            EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                                      std::string("Stored value '") + c.key + "' is " + c.stored))
                << c.key << " " << c.stored;
        }
    }
}

TEST_F(PlayerDataTest, StoredUpgradeLevelsBelowOneAreReadAsOneEachWithAWarning) {
    store().Set("CharInfo", R"({"m_Version":"","m_Value":{"levelHealth":-3,)"
                            R"("levelDamage":-2147483648,"levelAttackSpeed":7}})");
    // Takes a copy of the record, so the checks do not depend on the object inside the world.
    const save::CharInfo levels = Restart().charInfo.Value();
    EXPECT_EQ(levels.levelHealth, 1);
    EXPECT_EQ(levels.levelDamage, 1);
    EXPECT_EQ(levels.levelAttackSpeed, 7);
    // Each member is judged alone: -3 and -2147483648 are raised to 1 with a warning each, while 7
    // passes unchanged.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                              "Stored value 'CharInfo' member 'levelHealth' is -3, below 1"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                              "Stored value 'CharInfo' member 'levelDamage' is -2147483648"));
}

}  // namespace
}  // namespace game
