/*
 * Checks the comma-separated report of bot plays: the shape of a row, starting and appending to a
 * file, a refused path, and merging several runs. Each case writes inside a folder that SetUp
 * creates and TearDown removes. Play supplies the same figures every time, so expected file
 * contents can be put together from Header and Row.
 */
#include "app/balance_report.h"
#include "tests/support/file_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

class BalanceReportTest : public testing::Test {
protected:
    void SetUp() override {
        // CTest runs the cases side by side: each process has a folder of its own.
        folder_ = fs::temp_directory_path() / ("balance-report-" + std::to_string(getpid()));
        // Process ids are reused, so a folder left by a run that died could still hold files.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Only the level, the scene and the result vary. The fractions, such as 41.25 and 14.5, are
    // exact in binary, so printing two decimals involves no rounding. Levels below 10 give
    // two-digit scene names.
    static game::BotLevelReport Play(int level, bool won) {
        game::BotLevelReport play;
        play.level = level;
        play.scene = "Level_0" + std::to_string(level);
        play.won = won;
        play.attempt = 2;
        play.seconds = 41.25f;
        play.roadSeconds = 30.5f;
        play.walkSeconds = 1.5f;
        play.fightSeconds = 6.25f;
        play.moneyEarned = 120;
        play.moneySpent = 100;
        play.money = 70;
        play.upgradesBought = 1;
        play.healthLevel = 2;
        play.damageLevel = 3;
        play.elementsPicked = 9;
        play.bossHealth = 0;
        play.bossMaxHealth = 135;
        play.playerDamage = 14.5f;
        return play;
    }

    fs::path folder_;
};

TEST_F(BalanceReportTest, ARowHasAValueForEveryColumn) {
    const auto columns = [](const std::string& line) {
        // Counting commas works because no value here contains one: 17 commas make 18 columns.
        return std::count(line.begin(), line.end(), ',') + 1;
    };
    EXPECT_EQ(columns(balance_report::Row(Play(3, true))), columns(balance_report::Header()));
    // Pins the order and the format as well as the count: a win prints as 1, and the boss's health
    // of 0 as 0.00.
    EXPECT_EQ(balance_report::Row(Play(3, true)),
              "3,Level_03,2,1,41.25,30.50,1.50,6.25,120,100,70,1,2,3,9,0.00,135.00,14.50");
}

TEST_F(BalanceReportTest, StartWritesTheHeaderAndAppendAddsRows) {
    const fs::path file = folder_ / "report.csv";
    // An empty string means success; otherwise the string is the error.
    ASSERT_EQ(balance_report::Start(file), "");
    ASSERT_EQ(balance_report::Append(file, Play(1, true)), "");
    ASSERT_EQ(balance_report::Append(file, Play(2, false)), "");
    EXPECT_EQ(testing_support::FileText(file), balance_report::Header() + "\n" +
                                                   balance_report::Row(Play(1, true)) + "\n" +
                                                   balance_report::Row(Play(2, false)) + "\n");
}

TEST_F(BalanceReportTest, AFileInAMissingFolderIsRefusedByName) {
    // The subfolder is not created, so this also shows that Start makes no folders itself.
    const fs::path file = folder_ / "missing" / "report.csv";
    EXPECT_EQ(balance_report::Start(file), "cannot write the report " + file.string());
}

TEST_F(BalanceReportTest, MergeNumbersEachRunsRowsInOrderAndSkipsMissingRuns) {
    const fs::path first = folder_ / "first.csv";
    const fs::path second = folder_ / "second.csv";
    ASSERT_EQ(balance_report::Start(first), "");
    ASSERT_EQ(balance_report::Append(first, Play(1, false)), "");
    ASSERT_EQ(balance_report::Start(second), "");
    ASSERT_EQ(balance_report::Append(second, Play(1, true)), "");
    ASSERT_EQ(balance_report::Append(second, Play(2, true)), "");
    const fs::path merged = folder_ / "merged.csv";
    // The runs are listed as 2, 3, 1, so the expected rows prove that list order is kept and not
    // sorted. Run 3 has no file and is passed over without an error. The header of each input is
    // dropped, and one header with a run column stands at the top.
    ASSERT_EQ(balance_report::Merge(merged, {{2, second}, {3, folder_ / "none.csv"}, {1, first}}),
              "");
    EXPECT_EQ(testing_support::FileText(merged), "run," + balance_report::Header() + "\n2," +
                                                     balance_report::Row(Play(1, true)) + "\n2," +
                                                     balance_report::Row(Play(2, true)) + "\n1," +
                                                     balance_report::Row(Play(1, false)) + "\n");
}

}  // namespace
}  // namespace app
