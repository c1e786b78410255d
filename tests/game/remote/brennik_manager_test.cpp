/*
 * Checks the yes-or-no answers that BrennikManager derives from the remote configuration and the
 * player's saved data. A table row builds a new world, starts the SDK with a small JSON text where
 * remote values matter, adds the authored defaults, and only then asks. That order lets the
 * configuration take in the remote text before a query reads it. Expected values sit right at the
 * thresholds, where a wrong comparison would show.
 */
#include "game/remote/brennik_manager.h"

#include <gtest/gtest.h>

#include "game/persistence/player_data.h"
#include "remote_fixture.h"

namespace game::testing {
namespace {

using BrennikManagerTest = RemoteTest;

TEST_F(BrennikManagerTest, LevelThresholds) {
    struct Case {
        const char* remote;
        int level;
        // A plain function pointer to the static query, so that one loop can run different queries
        // from the table.
        bool (*flag)();
        bool expected;
        const char* name;
    };
    // An empty object leaves the default thresholds in force. The interstitial and rating queries
    // need a level above theirs, the banner query one that reaches it: level 4 fails for an
    // interStartLevel of 4, while level 5 passes for a bannerStartLevel of 5.
    const Case cases[] = {
        {"{}", 2, &BrennikManager::IsInterStartLevelEnded, false, "inter at 2"},
        {"{}", 3, &BrennikManager::IsInterStartLevelEnded, true, "inter at 3"},
        {R"({"interStartLevel": 4})", 4, &BrennikManager::IsInterStartLevelEnded, false,
         "inter at 4 of 4"},
        {"{}", 1, &BrennikManager::IsRateAppPopup, false, "rate at 1"},
        {"{}", 2, &BrennikManager::IsRateAppPopup, true, "rate at 2"},
        {"{}", 1, &BrennikManager::IsShowBanner, false, "banner at 1"},
        {"{}", 2, &BrennikManager::IsShowBanner, true, "banner at 2"},
        {R"({"bannerStartLevel": 5})", 4, &BrennikManager::IsShowBanner, false, "banner 4 of 5"},
        {R"({"bannerStartLevel": 5})", 5, &BrennikManager::IsShowBanner, true, "banner 5 of 5"},
    };
    for (const Case& c : cases) {
        world_ = std::make_unique<engine::World>();
        // The empty store keeps a level saved by the previous row out of this one. It is installed
        // before PlayerData is used.
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        StartSdkWithRemote(c.remote);
        AddDefaults();
        PlayerData::Instance().level.SetValue(c.level);
        EXPECT_EQ(c.flag(), c.expected) << c.name;
    }
}

TEST_F(BrennikManagerTest, IntegerSwitchesAreOnOnlyAtOne) {
    struct Switch {
        const char* name;
        bool (*flag)();
    };
    const Switch switches[] = {
        {"isCancelElementEnabled", &BrennikManager::IsCancelElementEnabled},
        {"isUseElementsHud", &BrennikManager::IsUseElementsHud},
        {"isElementUnlockedWithAds", &BrennikManager::IsElementUnlockedWithAds},
        {"isUseUnlockElementsButton", &BrennikManager::IsUseUnlockElementsButton},
        {"isNewSkinBarAvailable", &BrennikManager::IsNewSkinBarAvailable},
        {"isChestsAvailable", &BrennikManager::IsChestsAvailable},
        {"useGreyRewardedButtons", &BrennikManager::UseGreyRewardedButtons},
    };
    for (const Switch& s : switches) {
        // The values 2 and -1 separate a test for exactly 1 from a test for non-zero or positive.
        for (const int value : {1, 0, 2, -1}) {
            world_ = std::make_unique<engine::World>();
            // Builds a text with a single key, for example {"isChestsAvailable": 2}, so the other
            // settings keep their defaults.
            StartSdkWithRemote("{\"" + std::string(s.name) + "\": " + std::to_string(value) + "}");
            AddDefaults();
            EXPECT_EQ(s.flag(), value == 1) << s.name << " = " << value;
        }
    }
}

TEST_F(BrennikManagerTest, SwitchDefaults) {
    // The SDK is not started here, so no remote value can take part in these answers.
    AddDefaults();
    EXPECT_FALSE(BrennikManager::IsCancelElementEnabled());
    EXPECT_FALSE(BrennikManager::IsUseElementsHud());
    EXPECT_TRUE(BrennikManager::IsElementUnlockedWithAds());
    EXPECT_TRUE(BrennikManager::IsUseUnlockElementsButton());
    EXPECT_TRUE(BrennikManager::IsNewSkinBarAvailable());
    EXPECT_TRUE(BrennikManager::IsChestsAvailable());
    EXPECT_TRUE(BrennikManager::UseGreyRewardedButtons());
}

TEST_F(BrennikManagerTest, NewElementRewardCountsOnlyOwnedElements) {
    struct Case {
        int elements, skins, hats;
        bool expected;
    };
    // The first row holds 7 items but 3 elements, and the last 12 items without an element; both
    // fail, so skins and hats must not count. The row with exactly 4 elements passes, so the bound
    // is inclusive.
    for (const Case& c :
         {Case{3, 2, 2, false}, {4, 0, 0, true}, {5, 1, 1, true}, {0, 6, 6, false}}) {
        world_ = std::make_unique<engine::World>();
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        AddDefaults();
        std::vector<save::ItemSaveData> inventory;
        const auto add = [&](int count, ItemType type) {
            // The entries of one type are identical, so the query has to count entries and not
            // distinct items.
            for (int i = 0; i < count; ++i) inventory.push_back({"item", type, false, false});
        };
        add(c.elements, ItemType::Elements);
        add(c.skins, ItemType::Skins);
        add(c.hats, ItemType::Hats);
        PlayerData::Instance().inventory.SetValue(inventory);
        EXPECT_EQ(BrennikManager::IsNewElementReward(), c.expected)
            << c.elements << " elements, " << c.skins << " skins, " << c.hats << " hats";
    }
}

// Needs no fixture because the constants can be read without a world. The texts are written out in
// full, so a changed constant fails here instead of quietly asking for another placement.
TEST(BrennikManagerPlacementTest, NamesAreTheSdkPlacements) {
    EXPECT_EQ(BrennikManager::InterLevelCompletedBefore, "ad_interstitial_levelcompletedbefore");
    EXPECT_EQ(BrennikManager::RewardOfflineIncomeMult, "ad_rewarded_offlineincomemult");
    EXPECT_EQ(BrennikManager::RewardUnlockElementButton, "ad_rewarded_unlockelementbutton");
}

}  // namespace
}  // namespace game::testing
