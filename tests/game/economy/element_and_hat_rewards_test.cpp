/*
 * Checks two ways of earning items over the small catalogue: a bar of pieces that grants an
 * element when full, and a table of level spans that decides on which levels a hat is offered. The
 * bar tests compare the fractions returned for display with the count kept in PlayerData and in
 * the store. The hat tests pass the table in through the remote configuration, set a level and ask
 * the manager about it. Moving on to the next hat is tied to saving the level, not to picking the
 * hat up.
 */
#include <gtest/gtest.h>

#include "game/economy/add_elements_manager.h"
#include "game/economy/add_hats_manager.h"
#include "inventory_fixture.h"

namespace game::testing {
namespace {

class ElementRewardsTest : public InventoryTest {
protected:
    AddElementsManager& StartBar(AddElementsManagerSetup setup = {}) {
        Start();
        auto& bar = world_->CreateObject("Rewards").AddComponent<AddElementsManager>();
        // The setup is put in after the component is added, so it has to be complete before the
        // first AddItemPieces call.
        bar.setup = setup;
        return bar;
    }
    static int Pieces() { return PlayerData::Instance().currentElement.Value(); }
    // A new StoredValue on the same key reads what was saved instead of asking PlayerData.
    static int SavedPieces() { return StoredValue<int>("CurrentElement", 0).Value(); }
};

// from and to are fractions of a full bar, where 1.0 is full; piecesAfter is the plain count left
// once a full bar has been emptied.
struct Fill {
    float from, to;
    bool isNew;
    int piecesAfter;
};

// The default setup adds 25 pieces to a bar of 100. The fourth level makes 75 + 25 = 100: the bar
// is returned as 1.0, but the count kept is already 0.
TEST_F(ElementRewardsTest, FourLevelsOfAQuarterFillTheBarAndGrantTheElement) {
    AddElementsManager& bar = StartBar();
    const Fill levels[] = {
        {0.0f, 0.25f, false, 25},
        {0.25f, 0.5f, false, 50},
        {0.5f, 0.75f, false, 75},
        {0.75f, 1.0f, true, 0},
    };
    for (const Fill& level : levels) {
        SCOPED_TRACE(level.from);
        EXPECT_FALSE(InventoryManager::Instance().AllItems().empty());
        // Starts as the opposite of the expected answer, so the call has to write it in both
        // cases.
        bool isNew = !level.isNew;
        const auto [from, to] = bar.AddItemPieces(isNew, false);
        EXPECT_FLOAT_EQ(from, level.from);
        EXPECT_FLOAT_EQ(to, level.to);
        EXPECT_EQ(isNew, level.isNew);
        EXPECT_EQ(Pieces(), level.piecesAfter);
        EXPECT_EQ(SavedPieces(), level.piecesAfter);
    }
    // "ed" is owned from the start; "e0" is the first element to earn and comes from the one full
    // bar.
    EXPECT_EQ(Ids(InventoryManager::Instance().GetInventoryByType(ItemType::Elements)),
              (std::vector<std::string>{"ed", "e0"}));
}

TEST_F(ElementRewardsTest, ABoostPastAFullBarShowsItFullGrantsAndDropsTheRest) {
    struct Case {
        int before, boost;
        Fill fill;
    };
    // 90 + 25 = 115 is shown as 1.0, and the 15 left over are dropped, so 0 is saved. Only the end
    // is held to 1.0: in the last row the start stays at the stored count divided by 100.
    const Case cases[] = {
        {90, 25, {0.9f, 1.0f, true, 0}},
        {10, 25, {0.1f, 0.35f, false, 35}},
        {75, 25, {0.75f, 1.0f, true, 0}},
        // A stored count at the largest int is a full bar, not a wrapped negative one.
        {2147483647, 25, {2147483647.0f / 100.0f, 1.0f, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Without a new store the element granted in one case would still be owned in the next and
        // spoil the count of elements.
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        AddElementsManager& bar = StartBar({.boostPiecesCount = c.boost});
        PlayerData::Instance().currentElement.SetValue(c.before);
        bool isNew = false;
        const auto [from, to] = bar.AddItemPieces(isNew, true);
        EXPECT_FLOAT_EQ(from, c.fill.from);
        EXPECT_FLOAT_EQ(to, c.fill.to);
        EXPECT_EQ(isNew, c.fill.isNew);
        EXPECT_EQ(SavedPieces(), c.fill.piecesAfter);
        EXPECT_EQ(InventoryManager::Instance().GetInventoryByType(ItemType::Elements).size(),
                  c.fill.isNew ? 2u : 1u);
    }
}

// With maxPieces 0 the default of 100 is used, so 50 pieces give 0.5 and there is no division by
// zero.
TEST_F(ElementRewardsTest, ABarOfNoPiecesIsReadAsTheDefaultSizeWithAWarning) {
    AddElementsManager& bar = StartBar({.addPerLevel = 50, .maxPieces = 0});
    bool isNew = true;
    const auto [from, to] = bar.AddItemPieces(isNew, false);
    EXPECT_FLOAT_EQ(from, 0.0f);
    EXPECT_FLOAT_EQ(to, 0.5f);
    EXPECT_FALSE(isNew);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "maxPieces must be 1 or more"));
}

class HatRewardsTest : public InventoryTest {
protected:
    AddHatsManager& StartHats(const std::string& levelsToNewHat) {
        // The addHatsManager value is JSON text within a JSON string, hence the escaped quotes
        // around its key. The table, such as [3,5], is pasted in as it stands and so must not
        // contain quotes.
        Start(R"({"isChestsAvailable": 0, "addHatsManager": "{\"levelsToNewHat\":)" +
              levelsToNewHat + R"(}"})");
        return world_->CreateObject("Hats").AddComponent<AddHatsManager>();
    }
    // Changes the level in memory without saving, so whatever listens for saves is not set off.
    static void SetLevel(int level) { PlayerData::Instance().level.SetValue(level); }
};

TEST_F(HatRewardsTest, HatLevelsAreTheRunningSumsThenMultiplesOfTheLastSpan) {
    struct Case {
        const char* table;
        std::vector<int> hatLevels;  // among levels 1..20
    };
    // For [2,1,4] the sums are 2, 2 + 1 = 3 and 3 + 4 = 7; after that the last span repeats,
    // giving 11, 15 and 19.
    const Case cases[] = {
        {"[3,5]", {3, 8, 13, 18}},
        {"[5]", {5, 10, 15, 20}},
        {"[1]", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"[2,1,4]", {2, 3, 7, 11, 15, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        AddHatsManager& hats = StartHats(c.table);
        std::vector<int> found;
        for (int level = 1; level <= 20; ++level) {
            SetLevel(level);
            if (hats.IsHatAvailableOnLevel()) found.push_back(level);
        }
        EXPECT_EQ(found, c.hatLevels);
    }
}

TEST_F(HatRewardsTest, ATableThatCannotCountLevelsFallsBackToTheAuthoredOne) {
    // A single bad entry rejects the whole table: [3,-1] does not keep its 3.
    for (const char* table : {"[]", "[0]", "[3,-1]"}) {
        SCOPED_TRACE(table);
        AddHatsManager& hats = StartHats(table);
        auto authored = std::make_shared<AddHatsManagerSetup>();
        authored->data.levelsToNewHat = {4};
        // With spans of {4}, level 4 offers a hat and level 6 does not, as the next one is due at
        // 8.
        hats.setup.defaultSetup = authored;
        SetLevel(4);
        EXPECT_TRUE(hats.IsHatAvailableOnLevel());
        SetLevel(6);
        EXPECT_FALSE(hats.IsHatAvailableOnLevel());
        EXPECT_TRUE(
            log_.Contains(engine::LogLevel::Warning, "levelsToNewHat needs entries of 1 or more"));
    }
}

TEST_F(HatRewardsTest, TheHatPointerMovesOnAfterAHatLevelIsSavedWhetherOrNotItWasTaken) {
    struct Case {
        int level;
        bool picksUp;
        bool offered;
        int pointerStep;
    };
    const Case cases[] = {
        {3, false, true, 1},  // missed: no new-hat screen, yet the pointer moves on
        {3, true, true, 1},
        {4, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        AddHatsManager& hats = StartHats("[3,5]");
        SetLevel(c.level);
        world_->Step(1.0f / 60.0f);  // the manager starts and listens to the level's saves
        const int before = Pointer(ItemType::Hats);
        EXPECT_EQ(hats.TryGetCurrentHat().has_value(), c.offered);
        // CurrentHat has a value on level 4 too; only TryGetCurrentHat depends on the level being
        // a hat level.
        ASSERT_TRUE(hats.CurrentHat().has_value());
        if (c.picksUp) hats.OpenCurrentHat();
        EXPECT_EQ(hats.IsHatOpened(), c.picksUp);
        // Opening the hat only marks it as opened; it is not in the inventory at this point.
        EXPECT_TRUE(InventoryManager::Instance().GetInventoryByType(ItemType::Hats).empty());
        // Saving level 4 ends hat level 3 and moves the pointer by one; saving level 5 ends level
        // 4, which has no hat, and leaves it alone.
        PlayerData::Instance().level.SetValue(c.level + 1);
        PlayerData::Instance().level.Save();
        EXPECT_EQ(Pointer(ItemType::Hats), before + c.pointerStep);
    }
}

}  // namespace
}  // namespace game::testing
