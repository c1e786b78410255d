/*
 * Tests how EnemiesListManager picks the next boss's skin and fills the bar towards a new one.
 * Each test boots a fresh world with a remote enemiesList record, adjusts the save in PlayerData,
 * then queries the roster; NextEnemy is the call that advances the state, so bar and skin are read
 * before it. The levelsToNewSkin record says how many levels each successive skin takes, and a
 * full bar is 100 pieces.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/combat/enemies_list_manager.h"
#include "game/economy/inventory_manager.h"
#include "pumping_fixture.h"

namespace game::testing {
namespace {

// Skins Hero (owned from the start), then Shark, Brute, Pig to earn.
ItemsStacks SkinCatalogue() {
    auto stack = std::make_shared<ItemsStack>();
    stack->itemType = ItemType::Skins;
    for (const ESkin skin : {ESkin::Hero, ESkin::Shark, ESkin::Brute, ESkin::Pig}) {
        ItemData item;
        // The id carries the enum's number, which is why the award test looks for skin_1 after
        // earning Shark.
        item.id = "skin_" + std::to_string(static_cast<int>(skin));
        item.itemType = ItemType::Skins;
        item.skin = skin;
        (skin == ESkin::Hero ? stack->defaultItemsData : stack->itemsData).push_back(item);
    }
    return {stack};
}

class EnemiesListTest : public PumpingTest {
protected:
    // Start replaces the world, so a roster returned by an earlier call must not be used after the
    // next one. The save is written after Start has booted the game.
    EnemiesListManager& StartRoster(const std::string& levelsToNewSkin, int level = 1) {
        ItemsCatalogue::Install(SkinCatalogue());
        Start("{}", "{}", {{"enemiesList", levelsToNewSkin}});
        PlayerData::Instance().level.SetValue(level);
        InventoryManager::Instance();
        auto& roster = world_->CreateObject("Roster").AddComponent<EnemiesListManager>();
        auto authored = std::make_shared<EnemiesListSetup>();
        // A list of 5 gives 20 pieces a level, a figure no remote record in these tests gives, so
        // 20 shows that the authored setup was used.
        authored->data.levelsToNewSkin = {5};
        roster.setup.defaultSetup = authored;
        return roster;
    }
    // The catalogue is installed statically, so it is emptied here rather than left to the next
    // test.
    ~EnemiesListTest() override { ItemsCatalogue::Install({}); }
};

TEST_F(EnemiesListTest, PiecesPerLevelFollowTheSegments) {
    struct Case {
        int level, pieces;
    };
    // With segments of 3 and 4 levels, levels 1 to 3 need 100/3 rounded up to 34, and levels 4 to
    // 7 need 25. From level 8 on, the last segment keeps applying.
    for (const Case& c :
         {Case{1, 34}, Case{3, 34}, Case{4, 25}, Case{7, 25}, Case{8, 25}, Case{40, 25}}) {
        EnemiesListManager& roster = StartRoster(R"({"levelsToNewSkin": [3, 4]})", c.level);
        EXPECT_EQ(roster.GetPiecesPerLevel(), c.pieces) << "level " << c.level;
    }
}

TEST_F(EnemiesListTest, NumbersAtTheEndsOfIntFillTheBarWithoutWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // A huge segment still gives 1 piece, as 100 divided by it rounds up. In the last two rows,
    // stored pieces plus 34 would pass the int maximum, yet the bar must count as full instead of
    // turning negative.
    const struct {
        const char* levelsToNewSkin;
        int level, storedPieces;
        int pieces;
        bool newSkinNext;
    } cases[] = {
        {R"({"levelsToNewSkin": [2147483647]})", 1, 0, 1, false},
        {R"({"levelsToNewSkin": [3]})", kMost, 0, 34, false},
        {R"({"levelsToNewSkin": [3]})", 1, kMost, 34, true},
        {R"({"levelsToNewSkin": [3]})", 1, kMost - 10, 34, true},
    };
    for (const auto& c : cases) {
        EnemiesListManager& roster = StartRoster(c.levelsToNewSkin, c.level);
        PlayerData::Instance().currentSkin.SetValue(c.storedPieces);
        EXPECT_EQ(roster.GetPiecesPerLevel(), c.pieces) << c.levelsToNewSkin << " " << c.level;
        EXPECT_EQ(roster.IsNewSkinNext(), c.newSkinNext) << c.storedPieces;
        bool isNewSkin = false;
        roster.NextEnemy(isNewSkin);
        EXPECT_GE(PlayerData::Instance().currentSkin.Value(), 0) << c.storedPieces;
    }
}

TEST_F(EnemiesListTest, TheWinThatFillsTheBarAwardsTheSkinTheBossWore) {
    EnemiesListManager& roster = StartRoster(R"({"levelsToNewSkin": [4]})");
    // A list of 4 gives 25 pieces a level, so 80 + 25 = 105 passes 100. The bar is shown from 0.8
    // to a capped 1.0, and the 5 left over are dropped: the count restarts at 0.
    PlayerData::Instance().currentSkin.SetValue(80);
    ASSERT_TRUE(roster.IsNewSkinNext());
    EXPECT_EQ(roster.GetCurrentEnemySkin(), ESkin::Shark);

    bool isNewSkin = false;
    const auto bar = roster.NextEnemy(isNewSkin);
    EXPECT_TRUE(isNewSkin);
    EXPECT_FLOAT_EQ(bar.first, 0.8f);
    EXPECT_FLOAT_EQ(bar.second, 1.0f);
    EXPECT_EQ(PlayerData::Instance().currentSkin.Value(), 0);
    const auto owned = InventoryManager::Instance().GetInventoryByType(ItemType::Skins);
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned.back().id, "skin_1");
    EXPECT_TRUE(owned.back().isRewarded);  // locked behind an advert
}

TEST_F(EnemiesListTest, BetweenNewSkinsTheBossesRotate) {
    EnemiesListManager& roster = StartRoster(R"({"levelsToNewSkin": [10]})");
    PlayerData::Instance().enemiesList.SetValue({ESkin::Shark, ESkin::Pig, ESkin::Cat});
    EXPECT_EQ(roster.GetCurrentEnemySkin(), ESkin::Shark);
    // Starts as true so that the test fails unless NextEnemy writes false.
    bool isNewSkin = true;
    roster.NextEnemy(isNewSkin);
    EXPECT_FALSE(isNewSkin);
    EXPECT_EQ(PlayerData::Instance().enemiesList.Value(),
              (std::vector<ESkin>{ESkin::Pig, ESkin::Cat, ESkin::Shark}));
    EXPECT_EQ(PlayerData::Instance().currentSkin.Value(), 10);
}

TEST_F(EnemiesListTest, AnEmptyRotationStartsWithTheOwnedSkinsOrTheNextToEarn) {
    struct Case {
        std::vector<ESkin> excluded;
        std::vector<ESkin> rotation;
    };
    // With nothing excluded, the owned Hero fills the rotation; excluding Hero leaves no owned
    // skin, so Shark, the first one still to earn, takes its place.
    for (const Case& c : {Case{{}, {ESkin::Hero}}, Case{{ESkin::Hero}, {ESkin::Shark}}}) {
        EnemiesListManager& roster = StartRoster(R"({"levelsToNewSkin": [10]})");
        roster.excludeSkins = c.excluded;
        PlayerData::Instance().enemiesList.SetValue({});
        // Called for its side effect: asking for the skin is what fills the empty saved rotation.
        roster.GetCurrentEnemySkin();
        EXPECT_EQ(PlayerData::Instance().enemiesList.Value(), c.rotation);
    }
}

TEST_F(EnemiesListTest, ARecordThatCannotFillABarFallsBackToTheAuthoredOne) {
    for (const char* broken : {R"({"levelsToNewSkin": []})", R"({"levelsToNewSkin": [3, 0]})"}) {
        log_.Clear();
        EnemiesListManager& roster = StartRoster(broken);
        EXPECT_EQ(roster.GetPiecesPerLevel(), 20) << broken;  // the authored [5]
        // Asking again must give the same number without a second warning; the log was cleared
        // before the roster started, so the count covers this record alone.
        EXPECT_EQ(roster.GetPiecesPerLevel(), 20) << broken;
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << broken;
    }
}

}  // namespace
}  // namespace game::testing
