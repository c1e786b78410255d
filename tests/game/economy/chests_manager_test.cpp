/*
 * Checks how chest keys are counted, announced and saved, and how chest contents are drawn from a
 * remote record. Tests start a world through StartWithKeys, which stores a key count before it
 * adds the manager, and NextScene then swaps in a new manager over the same saved data. The number
 * of guaranteed best prizes already given lives in PlayerData, so it outlasts a scene, while
 * weights and remaining contents do not. Tests that want draws by chance therefore set that number
 * to 2 first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/storage/key_value_store.h"
#include "game/economy/chests_manager.h"
#include "game/economy/chests_road_keys.h"
#include "inventory_fixture.h"
#include "tests/support/chests_remote.h"

namespace game::testing {
namespace {

// Keeps the counts in the order they were raised, so a test can check repeats as well as values.
struct KeysWatcher {
    std::vector<int> raised;
    void OnKeysCountIncreased(int count) { raised.push_back(count); }
};

class ChestsManagerTest : public InventoryTest {
protected:
    // The default record: three keys make a chest game, a key lies on every level.
    ChestsManager& StartWithKeys(
        int storedKeys,
        const std::string& remoteJson = testing_support::ShippedChestsRemote(SHIPPED_ASSETS)) {
        // Start builds a new world, so references from an earlier call must not be used after this
        // one.
        Start(remoteJson);
        PlayerData::Instance().keysCount.SetValue(storedKeys);
        PlayerData::Instance().keysCount.Save();
        engine::GameObject& rewards = world_->CreateObject("Rewards");
        ChestsManager& chests = rewards.AddComponent<ChestsManager>();
        rewards.AddComponent<ChestsRoadKeys>();
        // The watcher joins after the stored count is in place, so raised holds only what later
        // calls cause.
        watcherConnection_ =
            chests.OnKeysCountIncreased.Subscribe<&KeysWatcher::OnKeysCountIncreased>(&watcher_);
        return chests;
    }
    // The count written to the device; -1 when none was.
    static int StoredKeys() {
        // Reads the store's JSON text directly and so goes past the value PlayerData holds in
        // memory; that lets a test tell a changed count from a saved one.
        const auto text = engine::KeyValueStore::Device().Get("Keys");
        return text ? nlohmann::json::parse(*text).at("m_Value").get<int>() : -1;
    }

    // A level scene loaded anew: the chests' contents start again from the record.
    ChestsManager& NextScene() {
        // References to the old manager end here; callers go on with the returned one. The new
        // manager has no watcher subscribed.
        world_->Destroy(*ChestsManager::Instance());
        world_->Step(1.0f / 60.0f);
        return world_->CreateObject("Rewards").AddComponent<ChestsManager>();
    }
    static int Guaranteed() {
        return PlayerData::Instance().guaranteedChestRewardsReceived.Value();
    }
    static void SetGuaranteed(int given) {
        PlayerData::Instance().guaranteedChestRewardsReceived.SetValue(given);
        PlayerData::Instance().guaranteedChestRewardsReceived.Save();
    }
    // Reads the present weight of the best prize among the contents still left, or -1 once no best
    // prize is among them.
    static int BestWeight(const ChestsManager& chests) {
        for (const ChestGenerationData& content : chests.ChestGenerationLeft()) {
            if (content.isBest) return content.initialWeight;
        }
        return -1;
    }

    KeysWatcher watcher_;
    // Declared after watcher_ and so destroyed before it; both go before the base destructor
    // resets the world.
    engine::Connection watcherConnection_;
};

TEST_F(ChestsManagerTest, StoredKeysAreHeldWithinAFullSet) {
    struct Case {
        int stored;
        int held;
    };
    // Counts are held to 0..3: 7 becomes 3 and -4 becomes 0.
    for (const Case c : {Case{2, 2}, Case{7, 3}, Case{-4, 0}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(StartWithKeys(c.stored).KeysCount(), c.held);
    }
}

TEST_F(ChestsManagerTest, SettingKeysRaisesTheRiseAlsoWhenAFullRowStaysFull) {
    ChestsManager& chests = StartWithKeys(1);
    chests.SetKeysCount(2);
    chests.SetKeysCount(3);
    chests.SetKeysCount(4);  // a fourth key does not fit: the row stays full
    chests.SetKeysCount(1);  // spending keys is no rise
    // The second 3 comes from the call with 4: the event carries the count after limiting, not the
    // one asked for.
    EXPECT_EQ(watcher_.raised, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(chests.KeysCount(), 1);
}

TEST_F(ChestsManagerTest, KeysPickedUpAreKeptOnlyWhenTheLevelIsSaved) {
    StartWithKeys(0);
    RoadKeys& keys = *RoadKeys::Instance();
    keys.SetKeysCount(keys.KeysCount() + 1);
    keys.SetKeysCount(keys.KeysCount() + 1);
    EXPECT_EQ(StoredKeys(), 0) << "a level still in play keeps its keys in memory";

    // Saving the level is what writes the keys: both pickups reach the store here, in one go.
    PlayerData::Instance().level.SetValue(2);
    PlayerData::Instance().level.Save();
    EXPECT_EQ(StoredKeys(), 2);
    EXPECT_EQ(keys.LevelsToNewKey(), 1);
    EXPECT_FALSE(keys.IsChestGameAvailable());
    // Two keys were not enough for a chest game; the third makes the set.
    keys.SetKeysCount(3);
    EXPECT_TRUE(keys.IsChestGameAvailable());
}

// The default record holds nine chests, the best prize a hat of weight 1 first.
TEST_F(ChestsManagerTest, TheFirstTwoGamesGiveTheBestPrizeWithTheLastKeyOfTheSet) {
    // Several seeds show that the guaranteed order does not hang on the random draw.
    for (const std::uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        // The count of guaranteed prizes is saved, so each seed needs an empty store. It is not
        // emptied between the two games, as the second builds on the count left by the first.
        testing_support::TestBoot::EmptyStore();
        ChestsManager* chests = &StartWithKeys(3);
        world_->random().Seed(seed);
        for (int game = 1; game <= 2; ++game) {
            SCOPED_TRACE(game);
            if (game == 2) chests = &NextScene();
            std::vector<bool> best;
            for (int chest = 0; chest < 3; ++chest) {
                const auto content = chests->GenerateChestReward();
                ASSERT_TRUE(content.has_value());
                best.push_back(content->isBest);
                // Raising the weight after each chest does not bring the prize forward: it still
                // comes third.
                chests->IncreaseBestPrizeWeight(false);
            }
            EXPECT_EQ(best, (std::vector<bool>{false, false, true}));
            EXPECT_EQ(Guaranteed(), game);
            // Nine contents less the three drawn.
            EXPECT_EQ(chests->ChestGenerationLeft().size(), 6u);
        }
    }
}

TEST_F(ChestsManagerTest, AfterTheGuaranteeTheBestPrizeGrowsLikelierWithChestsAndAdverts) {
    ChestsManager& chests = StartWithKeys(3);
    // Two guaranteed prizes given means the guarantee is used up and the weights decide.
    SetGuaranteed(2);
    EXPECT_EQ(BestWeight(chests), 1);
    chests.IncreaseBestPrizeWeight(false);
    EXPECT_EQ(BestWeight(chests), 2);
    // The call with false took the weight from 1 to 2; the one with true takes it from 2 to 4.
    chests.IncreaseBestPrizeWeight(true);
    EXPECT_EQ(BestWeight(chests), 4);
    // Within the guarantee the best prize cannot be drawn by chance.
    SetGuaranteed(0);
    // The draw itself sets the best prize's weight to 0, which is read back from the contents
    // left.
    ASSERT_TRUE(chests.GenerateChestReward().has_value());
    EXPECT_EQ(BestWeight(chests), 0);
    // Each scene starts again from the record.
    SetGuaranteed(2);
    EXPECT_EQ(BestWeight(NextScene()), 1);
}

TEST_F(ChestsManagerTest, WithEveryHatOwnedHatPrizesGiveTheBestMoney) {
    // A hat besides the best prize: with every hat owned it would have given nothing.
    const std::string remote =
        testing_support::ChestsRemote(R"({"bestMoneyReward":500,"chestGenerationData":[)"
                                      R"({"rewardType":2,"initialWeight":1,"isBest":true},)"
                                      R"({"rewardType":2,"initialWeight":5,"count":0},)"
                                      R"({"rewardType":1,"initialWeight":5,"count":50}]})");
    struct Case {
        bool allHatsOwned;
        ChestRewardType prizes;
        int count;
    };
    for (const Case c :
         {Case{false, ChestRewardType::Hat, 0}, Case{true, ChestRewardType::Money, 500}}) {
        SCOPED_TRACE(c.allHatsOwned);
        testing_support::TestBoot::EmptyStore();
        ChestsManager& chests = StartWithKeys(3, remote);
        if (c.allHatsOwned) {
            InventoryManager& inventory = InventoryManager::Instance();
            // The small catalogue has five hats, h0 to h4, and no default one, so these grants
            // complete the set. They come after the manager was added, yet the prizes below still
            // follow them.
            for (int i = 0; i < 5; ++i) Own(inventory, "h" + std::to_string(i));
        }
        const auto best = chests.GetBestPrizeReward();
        ASSERT_TRUE(best.has_value());
        EXPECT_EQ(best->rewardType, c.prizes);
        EXPECT_EQ(best->count, c.count);
        // Index 1 is the plain hat with count 0. With all hats owned it too turns into 500 money,
        // the record's bestMoneyReward, and not only the best prize.
        const ChestGenerationData& other = chests.ChestGenerationLeft()[1];
        EXPECT_EQ(other.rewardType, c.prizes);
        EXPECT_EQ(other.count, c.count);
    }
}

TEST_F(ChestsManagerTest, EveryContentIsDrawnOnceAndThenNoneIsLeft) {
    ChestsManager& chests = StartWithKeys(3);
    SetGuaranteed(2);
    int money = 0;
    int best = 0;
    // ChestsCount is read again before each draw, and the sums below need it to stay at nine; a
    // count of the contents left would end the loop early.
    for (int chest = 0; chest < chests.ChestsCount(); ++chest) {
        const auto content = chests.GenerateChestReward();
        ASSERT_TRUE(content.has_value());
        money += content->count;
        best += content->isBest;
    }
    // Eight money contents make 1050; the ninth is the hat, whose count of 0 adds nothing.
    EXPECT_EQ(money, 50 + 50 + 100 + 100 + 150 + 150 + 200 + 250);
    EXPECT_EQ(best, 1);
    EXPECT_EQ(Guaranteed(), 3) << "the count goes on after the guarantee";
    EXPECT_FALSE(chests.GenerateChestReward().has_value());
}

}  // namespace
}  // namespace game::testing
