/*
 * Checks how ElementGenerator shares elements out among a level's points and its boss, and how the
 * save steers later layouts. A test sets owned_ and the saved weights or combinations, calls
 * Restart to build a new world whose generator uses them, then asks for the layout. WinLevel saves
 * the next level number, and the live generator answers by updating the saved weights and
 * combinations. The save outlives Restart, but a generator reference does not, since the old world
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/game/elements/generator_fixture.h"

namespace game::testing {
namespace {

using save::GeneratorCombinationData;
using save::GeneratorData;

// Takes the first match. A missing element also gives 0, so an expected 0 below stands for no
// entry as well.
int WeightOf(const std::vector<GeneratorData>& entries, EElement element) {
    for (const GeneratorData& entry : entries) {
        if (entry.element == element) return entry.weight;
    }
    return 0;
}

TEST_F(GeneratorTest, WithoutASceneControllerTheLayoutsAreFixedAndNothingIsStored) {
    ElementGenerator& generator = Restart();
    // Restart installs a source of points, so it has to be removed to reach the fixed layouts. The
    // single T point passed below changes nothing: two targets still come back.
    generator.levelGenerationInfos = nullptr;
    const auto infos = Points("T");
    EXPECT_EQ(generator.GenerateLevelElements(owned_, true, &infos),
              (std::vector<ElementSpawnerSetupData>{{kIce, true, 1}, {kLightning, true, 2}}));
    EXPECT_EQ(generator.LevelElementsData(),
              (std::vector<ElementSpawnerSetupData>{
                  {kFire, true, 1}, {kIce, false, 0}, {kStone, true, 2}, {kLightning, false, 0}}));
    EXPECT_EQ(generator.BossElements(), (std::vector<EElement>{kIce, kLightning}));
}

TEST_F(GeneratorTest, AReplayOnUnchangedSaveDataGivesTheSameLevelAndBoss) {
    owned_ = {kFire, kStone, kIce, kLightning, kVoid, kLight};
    std::vector<std::vector<ElementSpawnerSetupData>> levels, bosses;
    for (int replay = 0; replay < 3; ++replay) {
        ElementGenerator& generator = Restart("TNTNTN");
        levels.push_back(generator.LevelElementsData());
        bosses.push_back(generator.BossElementsData());
    }
    EXPECT_EQ(levels[0], levels[1]);
    EXPECT_EQ(levels[0], levels[2]);
    EXPECT_EQ(bosses[0], bosses[2]);

    // Different memory changes the layout: the level's targets now rest.
    std::vector<GeneratorData> resting;
    for (const auto& point : levels[0]) {
        if (point.isTarget) resting.push_back({point.element, 3});
    }
    // At most three of the six owned elements rest now, so at least three fresh ones remain for
    // the three T points and no target has to fall back on a resting one.
    Store(PlayerData::Instance().generatorUsedItems, resting);
    const auto changed = Restart("TNTNTN").LevelElementsData();
    for (size_t i = 0; i < changed.size(); ++i) {
        if (changed[i].isTarget) {
            EXPECT_EQ(WeightOf(resting, changed[i].element), 0) << i;
        }
    }
}

TEST_F(GeneratorTest, OneTargetAndOneNonTargetWithTwoElementsUseBoth) {
    owned_ = {kFire, kIce};
    const auto points = Restart("TN").LevelElementsData();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NE(points[0].element, points[1].element);
    EXPECT_EQ(points[0].targetLevel, 1);
    EXPECT_EQ(points[1].targetLevel, 0);
}

TEST_F(GeneratorTest, ANewElementIsOwedAsATargetForTwoWonLevelsThenRests) {
    owned_ = {kFire, kStone, kIce, kLightning, kVoid};
    Store(PlayerData::Instance().generatorOpenedItems, {{kVoid, 2}});
    struct Round {
        int opened;  // weight after the win; 0: gone
        int used;    // weight after the win; 0: absent
    };
    // The owed weight falls by one per win: 2 to 1, then 1 to 0, which removes the entry. Only the
    // win that pays off the debt puts the element to rest, with weight 5, so it is free to be the
    // target in both rounds.
    for (const Round& round : {Round{1, 0}, Round{0, 5}}) {
        ElementGenerator& generator = Restart("NTN");
        EXPECT_EQ(generator.LevelElementsData()[1].element, kVoid);
        WinLevel();
        EXPECT_EQ(WeightOf(PlayerData::Instance().generatorOpenedItems.Value(), kVoid),
                  round.opened);
        EXPECT_EQ(WeightOf(PlayerData::Instance().generatorUsedItems.Value(), kVoid), round.used);
    }
}

TEST_F(GeneratorTest, AnOwedElementWithoutAFreeTargetPointKeepsItsWeight) {
    owned_ = {kFire, kStone, kVoid};
    Store(PlayerData::Instance().generatorOpenedItems, {{kVoid, 2}});
    levelPoints_ = Points("T");
    ElementGenerator& generator = Restart("NN");
    generator.LevelElementsData();
    WinLevel();
    // NN has no target, so the win pays nothing off and 2 stays 2; the debt waits for a level with
    // a target point.
    EXPECT_EQ(WeightOf(PlayerData::Instance().generatorOpenedItems.Value(), kVoid), 2);
}

TEST_F(GeneratorTest, WhenEveryElementRestsTargetsComeFromTheLowestWeights) {
    owned_ = {kFire, kStone, kIce};
    Store(PlayerData::Instance().generatorUsedItems, {{kFire, 4}, {kStone, 1}, {kIce, 3}});
    const auto points = Restart("T").LevelElementsData();
    EXPECT_EQ(points[0].element, kStone);
}

TEST_F(GeneratorTest, ACombinationCoveringEveryCandidateIsLiftedAndClearedAfterTheWin) {
    owned_ = {kFire, kStone};
    Store(PlayerData::Instance().generatorCombinationItems,
          {{{kFire, kStone}}, {{kIce, kLightning}}});
    ElementGenerator& generator = Restart("TT");
    const auto points = generator.LevelElementsData();
    // The saved pair of Fire and Stone would rule out the only element left for point 1. As it
    // covers every candidate, it is lifted rather than leaving the point at None.
    ASSERT_NE(points[1].element, EElement::None);
    WinLevel();
    // Every combination with point 0's element went before the new one was stored.
    std::vector<GeneratorCombinationData> expected = {{{kIce, kLightning}}};
    std::vector<EElement> won = {points[0].element, points[1].element};
    // Stored combinations hold their elements in enum order, so the drawn pair is sorted before
    // the comparison. The new combination goes to the end of the list.
    std::sort(won.begin(), won.end());
    expected.push_back({won});
    const auto& stored = PlayerData::Instance().generatorCombinationItems.Value();
    ASSERT_EQ(stored.size(), expected.size());
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i].elements, expected[i].elements);
}

TEST_F(GeneratorTest, WinningTheSameCombinationTwiceStoresItOnce) {
    owned_ = {kFire, kStone};
    for (int round = 0; round < 2; ++round) {
        // The first win leaves both elements resting; wiping that lets the second round start
        // without rest weights, as the first did. Two elements on two targets then give the same
        // pair again.
        Store(PlayerData::Instance().generatorUsedItems, {});
        Restart("TT").LevelElementsData();
        WinLevel();
    }
    EXPECT_EQ(PlayerData::Instance().generatorCombinationItems.Value().size(), 1u);
}

TEST_F(GeneratorTest, ALevelOfOnePointRecordsNoCombination) {
    Restart("T").LevelElementsData();
    WinLevel();
    EXPECT_TRUE(PlayerData::Instance().generatorCombinationItems.Value().empty());
}

TEST_F(GeneratorTest, AnExcludedLayerGroupGivesAtMostOneLitTarget) {
    owned_ = {kFire, kStone, kIce, kLightning, kVoid, kLight};
    lit_ = {kFire, kIce, kVoid};
    const std::string remote =
        R"({"elementGenerator": "{\"excludeLayerGroups\": [1], \"usedWeight\": 1}"})";
    for (int level = 1; level <= 6; ++level) {
        Store(PlayerData::Instance().level, level);
        const auto points = Restart("TTTN", remote).LevelElementsData();
        // A point left without a candidate repeats the first target, so count elements.
        std::set<EElement> litTargets;
        for (const auto& point : points) {
            if (point.isTarget && std::count(lit_.begin(), lit_.end(), point.element)) {
                litTargets.insert(point.element);
            }
        }
        EXPECT_LE(litTargets.size(), 1u) << "level " << level;
    }
}

TEST_F(GeneratorTest, CancelModePutsTheCancelElementOnEveryNonTargetAndNeverRestsIt) {
    const auto points = Restart("TNTN", R"({"isCancelElementEnabled": 1})").LevelElementsData();
    EXPECT_EQ(points[1].element, kCancel);
    EXPECT_EQ(points[3].element, kCancel);
    EXPECT_NE(points[0].element, kCancel);
    WinLevel();
    // Cancel is not in owned_, so the mode alone brings it in. The win rests the real target with
    // weight 5 but leaves Cancel without an entry.
    EXPECT_EQ(WeightOf(PlayerData::Instance().generatorUsedItems.Value(), kCancel), 0);
    EXPECT_EQ(WeightOf(PlayerData::Instance().generatorUsedItems.Value(), points[0].element), 5);
}

TEST_F(GeneratorTest, TheBossGetsOneOrTwoElementsByTheFactor) {
    struct Case {
        const char* factor;
        size_t count;
    };
    for (const Case& c : {Case{"0", 1}, Case{"1", 2}}) {
        for (int level = 1; level <= 5; ++level) {
            Store(PlayerData::Instance().level, level);
            const std::string remote =
                std::string(R"({"elementGenerator": "{\"twoElementsFactor\": )") + c.factor +
                R"(}"})";
            ElementGenerator& generator = Restart("TN", remote);
            // Four elements are owned and one is the level's target, which leaves three, enough
            // for even a two-element boss to avoid it.
            const auto boss = generator.BossElements();
            EXPECT_EQ(boss.size(), c.count) << c.factor;
            for (EElement element : boss) {
                EXPECT_NE(element, generator.LevelElementsData()[0].element);  // not a level target
            }
        }
    }
}

TEST_F(GeneratorTest, OrderingByLayerPutsTheLitElementFirstAndNumbersOnlyTargets) {
    owned_ = {kFire, kStone};
    lit_ = {kStone};
    ElementGenerator& generator = Restart("TT");
    const auto points = generator.LevelElementsData();
    const std::vector<EElement> input = {kFire, kStone};
    // This call does more than sort: it also renumbers the level's own targets to match, so Stone
    // becomes 1 and Fire 2. The layout is therefore read again below.
    EXPECT_EQ(generator.GetElementsOrderedByLayer(input), (std::vector<EElement>{kStone, kFire}));
    for (const auto& point : generator.LevelElementsData()) {
        EXPECT_EQ(point.targetLevel, point.element == kStone ? 1 : 2);
    }
    // The boss's element may stand on the road as a non-target: that entry takes no slot.
    owned_ = {kFire, kStone, kIce};
    ElementGenerator& road = Restart("TN");
    const EElement nonTarget = road.LevelElementsData()[1].element;
    road.GetElementsOrderedByLayer({kLightning, nonTarget});
    EXPECT_EQ(road.LevelElementsData()[1].targetLevel, 0);
    // An element without a layer preset counts as not lit.
    unset_ = {kLightning};
    // The layer lookup reads unset_ when it is called, so no Restart is needed. Fire is not lit
    // either, and elements of equal standing keep their input order.
    EXPECT_EQ(road.GetElementsOrderedByLayer({kLightning, kFire}),
              (std::vector<EElement>{kLightning, kFire}));
}

}  // namespace
}  // namespace game::testing
