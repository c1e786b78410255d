/*
 * Checks how a level number is turned into a scene, a location, a share of the next element and a
 * pay. Levels are grouped into locations and locations into packs, and past the end the last pack
 * repeats. Shares and pay come from the sequence's data, which a remote record can replace as a
 * whole if it passes its checks; otherwise the authored data stays and one warning is logged. The
 * pay is also compared with a plain level-by-level loop, and authored content that cannot be
 * played has to fail on loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/scenes/level_sequence_setup.h"
#include "scenes_fixture.h"

namespace game::testing {
namespace {

using ::testing::HasSubstr;

// Packs of 10 and 10 levels: locations of 4 + 6 and of 5 + 5.
class LevelSequenceTest : public ScenesTest {
protected:
    LevelSequenceTest() {
        WriteLevels(20);
        // Files are written before the content is installed, and the picture names expected below
        // follow this layout: P2L1 is the first location of the second pack.
        WriteSequence("sequences/main", {{{1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}},
                                         {{11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}}});
        InstallContent();
    }

    // Returns a copy, so the pack and location indices that lookups change do not carry over to
    // the next caller. A failed load is reported and gives an empty setup.
    LevelSequenceSetup Sequence(const std::string& id = "sequences/main") {
        auto loaded = GameContent::Installed()->database().Load<LevelSequenceSetup>(id);
        EXPECT_TRUE(loaded) << loaded.error();
        return loaded ? *loaded.value() : LevelSequenceSetup{};
    }
};

TEST_F(LevelSequenceTest, LookupWalksPacksAndLocationsAndRepeatsTheLastPack) {
    struct Case {
        int level;
        const char* scene;
        int pack, location, indexInLocation, locationLevels;
        const char* picture;
        const char* nextPicture;
    };
    // Past level 20 the ten levels of the last pack repeat: 27 is 16 past level 11, 16 modulo 10
    // is 6, so it plays level 17, the second level of its location. After the last location the
    // next picture is the first one of that same pack.
    const Case cases[] = {
        {1, "Level_01", 0, 0, 0, 4, "P1L1", "P1L2"},
        {4, "Level_04", 0, 0, 3, 4, "P1L1", "P1L2"},
        {5, "Level_05", 0, 1, 0, 6, "P1L2", "P2L1"},
        {10, "Level_10", 0, 1, 5, 6, "P1L2", "P2L1"},
        {11, "Level_11", 1, 0, 0, 5, "P2L1", "P2L2"},
        {16, "Level_16", 1, 1, 0, 5, "P2L2", "P2L1"},
        {20, "Level_20", 1, 1, 4, 5, "P2L2", "P2L1"},
        {21, "Level_11", 1, 0, 0, 5, "P2L1", "P2L2"},
        {27, "Level_17", 1, 1, 1, 5, "P2L2", "P2L1"},
        {31, "Level_11", 1, 0, 0, 5, "P2L1", "P2L2"},
        {1000001, "Level_11", 1, 0, 0, 5, "P2L1", "P2L2"},
        // A level number below 1 (a damaged save) plays level 1.
        {0, "Level_01", 0, 0, 0, 4, "P1L1", "P1L2"},
        {-7, "Level_01", 0, 0, 0, 4, "P1L1", "P1L2"},
    };
    LevelSequenceSetup sequence = Sequence();
    for (const Case& c : cases) {
        // GetLevel comes first because it sets the pack and location that the checks below read.
        EXPECT_EQ(sequence.GetLevel(c.level).SceneName(), c.scene) << c.level;
        EXPECT_EQ(sequence.currentPackIndex, c.pack) << c.level;
        EXPECT_EQ(sequence.currentLocationIndex, c.location) << c.level;
        EXPECT_EQ(sequence.GetLocationLevelsCount(), c.locationLevels) << c.level;
        EXPECT_EQ(sequence.GetCurrentLocationImage(), c.picture) << c.level;
        EXPECT_EQ(sequence.GetNextLocationImage(), c.nextPicture) << c.level;
        EXPECT_EQ(sequence.GetLocationLevelIndex(c.level), c.indexInLocation) << c.level;
    }
}

TEST_F(LevelSequenceTest, LocationIndexLookupLeavesTheLocationOfTheLastLevelLookup) {
    LevelSequenceSetup sequence = Sequence();
    // Level 7 sets pack 0 and location 1. The index lookup for 19 moves the pack to 1, and the one
    // for 3 answers with 2 from location 0, yet the location index still reads 1. Code that needs
    // both indices for a level has to call GetLevel.
    sequence.GetLevel(7);
    EXPECT_EQ(sequence.GetLocationLevelIndex(19), 3);
    EXPECT_EQ(sequence.currentPackIndex, 1);
    EXPECT_EQ(sequence.currentLocationIndex, 1);
    EXPECT_EQ(sequence.GetLocationLevelIndex(3), 2);
    EXPECT_EQ(sequence.currentLocationIndex, 1);
}

TEST_F(LevelSequenceTest, CurrentLevelIsTheStoredOne) {
    LevelSequenceSetup sequence = Sequence();
    EXPECT_EQ(sequence.CurrentLevel().SceneName(), "Level_01");
    // Stored after the sequence was copied out, so CurrentLevel has to read the stored level at
    // each call.
    StoreLevel(14);
    EXPECT_EQ(sequence.CurrentLevel().SceneName(), "Level_14");
}

TEST_F(LevelSequenceTest, PiecesPerLevelFollowTheSegmentsAndRepeatTheLast) {
    // A segment of n levels shares 100 pieces, rounded up so that its levels always fill the
    // element: 100 / 3 gives 34 and 100 / 7 gives 15. With [3, 5], levels 1 to 3 get 34, levels 4
    // to 8 get 20, and the last segment repeats from 9 on. A segment longer than 100 levels still
    // gives 1.
    const struct {
        const char* segments;
        std::vector<std::pair<int, int>> levelAndPieces;
    } cases[] = {
        {"[3, 5]", {{1, 34}, {2, 34}, {3, 34}, {4, 20}, {8, 20}, {9, 20}, {400, 20}}},
        {"[1, 7, 3]", {{1, 100}, {2, 15}, {8, 15}, {9, 34}, {11, 34}, {12, 34}, {90, 34}}},
        {"[200]", {{0, 1}, {1, 1}, {201, 1}}},
    };
    for (const auto& c : cases) {
        WriteSequence("sequences/pieces", {{{1}}},
                      std::string(R"({"levelsToNewElement": )") + c.segments + "}");
        // The same id is written anew in each round, so the record of the round before has to
        // leave the database or it could be handed out again.
        GameContent::Installed()->database().ReleaseUnused();
        const LevelSequenceSetup sequence = Sequence("sequences/pieces");
        for (const auto& [level, pieces] : c.levelAndPieces) {
            EXPECT_EQ(sequence.GetPiecesPerLevel(level), pieces) << c.segments << " " << level;
        }
    }
    // Without an argument the stored level counts; level 4 is the first of the second authored
    // segment.
    StoreLevel(4);
    EXPECT_EQ(Sequence().GetPiecesPerLevel(), 20);
}

TEST_F(LevelSequenceTest, MoneyGrowsByAStepThatGrowsItself) {
    WriteSequence("sequences/money", {{{1}}}, R"({
        "baseCurrency": 50, "currencyFailDivider": 2, "addCurrencyPerPeriod": 10,
        "addCurrencyLevelPeriod": 1, "addCurrency": 5, "addCurrencyPeriod": 3,
        "levelsToNewElement": [3]})");
    const CurrencySetup money = Sequence("sequences/money").GetCurrencySetup();
    // The step starts at 10 and is added from level 2 on. It grows by 5 at levels 4 and 7, before
    // it is added, so level 4 already pays 70 + 15.
    const int wins[] = {50, 60, 70, 85, 100, 115, 135};
    for (int level = 1; level <= 7; ++level) {
        EXPECT_EQ(money.GetLevelCurrency(level, true), wins[level - 1]) << level;
    }
    // 85 / 2 rounded down.
    EXPECT_EQ(money.GetLevelCurrency(4, false), 42);
    CurrencySetup noFailPay = money;
    // A divider of 0 means that a lost level pays nothing; it must not be divided by.
    noFailPay.failDivider = 0;
    EXPECT_EQ(noFailPay.GetLevelCurrency(4, false), 0);
    // Far along the pay would pass the largest int; it stays there instead of wrapping.
    EXPECT_EQ(money.GetLevelCurrency(200000, true), std::numeric_limits<int>::max());
}

// The pay rule as designers write it, one level after another.
int PayLevelByLevel(const CurrencySetup& c, int levelNumber) {
    // Summed in 64 bits, so the total can pass the int range and be cut back at the end.
    std::int64_t base = c.baseCurrency, step = c.addPerPeriod;
    // Levels left until the step and the pay grow. With a period of 3, the counter reaches 0 at
    // level 4. With a period of 0, it is 0 at level 1 and negative afterwards, so growth happens
    // once.
    int a = c.currencyPeriod, b = c.addLevelPeriod;
    for (int level = 1; level <= levelNumber; ++level) {
        // The step grows before it is added, so a level where both fall due pays the new step.
        if (a == 0) step += c.addCurrency;
        if (b == 0) base += step;
        a = (a != 0 ? a : c.currencyPeriod) - 1;
        b = (b != 0 ? b : c.addLevelPeriod) - 1;
    }
    return static_cast<int>(std::min<std::int64_t>(base, std::numeric_limits<int>::max()));
}

TEST(CurrencySetupTest, AnyLevelPaysWhatTheLevelByLevelRuleGives) {
    // base, add, addLevelPeriod, addPerPeriod, failDivider, currencyPeriod
    const CurrencySetup setups[] = {
        {50, 5, 1, 10, 2, 3}, {100, 20, 5, 50, 3, 10}, {40, 3, 3, 7, 0, 2},
        {10, 4, 2, 6, 1, 0},  {10, 4, 0, 6, 1, 5},     {10, 4, 0, 6, 1, 0},
        {0, 0, 0, 0, 0, 0},   {25, 9, 7, 3, 4, 1},     {5, 2, 4, 1, 2, 6},
        {1, 1, 1, 1, 1, 1},   {30, 8, 6, 2, 5, 4},     {70, 1000000, 1, 1000000, 2, 1},
    };
    // Starts below level 1, where the loop above does not run and the base is paid. The last setup
    // grows by a million per level and passes the largest int within these 400 levels, so the
    // cut-off is compared too.
    for (const CurrencySetup& setup : setups) {
        for (int level = -2; level <= 400; ++level) {
            const int expected = PayLevelByLevel(setup, level);
            ASSERT_EQ(setup.GetLevelCurrency(level, true), expected)
                << "level " << level << " base " << setup.baseCurrency;
            ASSERT_EQ(setup.GetLevelCurrency(level, false),
                      setup.failDivider == 0 ? 0 : expected / setup.failDivider)
                << "level " << level << " base " << setup.baseCurrency;
        }
    }
}

// The expected pay is written out here because the level-by-level loop would need some two billion
// rounds. In the last case growth falls due at level 2^30 + 1, with a step of 10 + 5; the next
// time would be 2^31 + 1, past the largest int.
TEST(CurrencySetupTest, AStoredLevelInTheBillionsPaysAtOnceAndStopsAtTheLargestInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        CurrencySetup setup;
        int level;
        int pay;
    } cases[] = {
        {{50, 5, 1, 10, 2, 3}, kMost, kMost},
        {{50, 5, 1, 10, 2, 3}, 1000000, kMost},
        {{kMost, 5, 1, 10, 2, 3}, 2, kMost},
        // Pay that grows only once, at level 1, never passes base + step.
        {{50, 5, 0, 10, 2, 0}, kMost, 65},
        // No growth at all: the base, however far along.
        {{50, 0, kMost, 0, 2, kMost}, kMost, 50},
        // Growth every 2^30 levels: once by the last level.
        {{50, 5, 1 << 30, 10, 2, 1 << 30}, kMost, 60 + 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.setup.GetLevelCurrency(c.level, true), c.pay) << c.level;
    }
}

TEST_F(LevelSequenceTest, ARemotePayNumberBelowZeroIsRefusedByName) {
    const char* fields[] = {"baseCurrency",           "currencyFailDivider", "addCurrencyPerPeriod",
                            "addCurrencyLevelPeriod", "addCurrency",         "addCurrencyPeriod"};
    for (const char* field : fields) {
        NewWorld();
        InstallContent();
        // The remote value is itself a record inside a string, hence the escaped quotes.
        StartSdkWithRemote(std::string(R"({"levelSequence": "{\")") + field +
                           R"(\": -5, \"levelsToNewElement\": [2]}"})");
        // Cleared after the start, so that the count below covers reading the sequence alone.
        log_.Clear();
        const LevelSequenceSetup sequence = Sequence();
        // The authored record's segments [3, 5], not the remote [2].
        EXPECT_EQ(sequence.GetPiecesPerLevel(4), 20) << field;
        // One bad number turns down the whole remote record: its segment [2] would give 50 pieces,
        // not 20.
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << field;
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                                  std::string("member '") + field + "': must be 0 or more, not -5"))
            << field;
    }
}

TEST_F(LevelSequenceTest, ABrokenRemoteRecordFallsBackToTheAuthoredOneWithOneWarning) {
    const char* broken[] = {
        R"({\"levelsToNewElement\": [4, 0]})",
        R"({\"levelsToNewElement\": []})",
        R"({\"levelsToNewElement\": [-2]})",
        R"(not a record)",
    };
    for (const char* text : broken) {
        NewWorld();
        InstallContent();
        StartSdkWithRemote(std::string(R"({"levelSequence": ")") + text + "\"}");
        log_.Clear();
        const LevelSequenceSetup sequence = Sequence();
        // Six reads in all, yet one warning: the refusal must not be reported again at each read.
        // In the first text level 4 would fall into the valid segment and give 25, so 20 shows
        // that no part of a broken record is used.
        for (int read = 0; read < 3; ++read) {
            EXPECT_EQ(sequence.GetPiecesPerLevel(4), 20) << text;
            EXPECT_EQ(sequence.GetPiecesPerLevel(1), 34) << text;
        }
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << text;
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "levelSequence")) << text;
    }
}

TEST_F(LevelSequenceTest, AUsableRemoteRecordReplacesTheAuthoredOne) {
    StartSdkWithRemote(
        R"({"levelSequence": "{\"baseCurrency\": 7, \"levelsToNewElement\": [2]}"})");
    const LevelSequenceSetup sequence = Sequence();
    // The remote segment of 2 levels gives 100 / 2, and as the last one it also serves level 9.
    EXPECT_EQ(sequence.GetPiecesPerLevel(9), 50);
    EXPECT_EQ(sequence.GetCurrencySetup().baseCurrency, 7);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);
}

TEST_F(LevelSequenceTest, AuthoredContentThatCannotBePlayedIsRefusedWhenLoaded) {
    const struct {
        const char* file;
        const char* json;
        const char* message;
    } cases[] = {
        {"sequences/no_packs", R"({"type": "LevelSequence", "data": {"levelsToNewElement": [3]},
          "packs": []})",
         "no_packs.json: member 'packs': the list is empty"},
        {"sequences/empty_pack", R"({"type": "LevelSequence", "data": {"levelsToNewElement": [3]},
          "packs": [{"id": "packs/empty"}]})",
         "packs/empty.json: member 'locations': the list is empty"},
        {"sequences/empty_location", R"({"type": "LevelSequence",
          "data": {"levelsToNewElement": [3]}, "packs": [{"id": "packs/hollow"}]})",
         "locations/empty.json: member 'levels': the list is empty"},
        {"sequences/zero_segment", R"({"type": "LevelSequence",
          "data": {"levelsToNewElement": [3, 0]}, "packs": [{"id": "packs/hollow"}]})",
         "zero_segment.json: member 'data.levelsToNewElement[1]': a segment holds at least one"},
        {"sequences/negative_pay", R"({"type": "LevelSequence",
          "data": {"baseCurrency": -50, "levelsToNewElement": [3]}, "packs": [{"id": "packs/hollow"}]})",
         "negative_pay.json: member 'data.baseCurrency': must be 0 or more, not -50"},
    };
    // Shared by the cases above. The sequences with a bad segment or pay also use the hollow pack,
    // yet the error expected from them is about their own data.
    WriteAsset("packs/empty", R"({"type": "LocationPackSetup", "locations": []})");
    WriteAsset("packs/hollow",
               R"({"type": "LocationPackSetup", "locations": [{"id": "locations/empty"}]})");
    WriteAsset("locations/empty", R"({"type": "LocationLevelSetup", "levels": []})");
    for (const auto& c : cases) {
        WriteAsset(c.file, c.json);
        const auto loaded = GameContent::Installed()->database().Load<LevelSequenceSetup>(c.file);
        // The loop cannot go on after a load that succeeds, since the error is read next. The
        // message has to name the file at fault, even when that is a pack or location reached
        // through the sequence.
        ASSERT_FALSE(loaded) << c.file;
        EXPECT_THAT(loaded.error(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace game::testing
