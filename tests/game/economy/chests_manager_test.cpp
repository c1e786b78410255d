#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/connection.h"
#include "engine/storage/key_value_store.h"
#include "game/economy/chests_manager.h"
#include "game/economy/chests_road_keys.h"
#include "inventory_fixture.h"

namespace game::testing {
namespace {

struct KeysWatcher {
    std::vector<int> raised;
    void OnKeysCountIncreased(int count) { raised.push_back(count); }
};

class ChestsManagerTest : public InventoryTest {
protected:
    // The default record: three keys make a chest game, a key lies on every level.
    ChestsManager& StartWithKeys(int storedKeys) {
        Start();
        PlayerData::Instance().keysCount.SetValue(storedKeys);
        PlayerData::Instance().keysCount.Save();
        engine::GameObject& rewards = world_->CreateObject("Rewards");
        ChestsManager& chests = rewards.AddComponent<ChestsManager>();
        rewards.AddComponent<ChestsRoadKeys>();
        watcherConnection_ =
            chests.OnKeysCountIncreased.Subscribe<&KeysWatcher::OnKeysCountIncreased>(&watcher_);
        return chests;
    }
    // The count written to the device; -1 when none was.
    static int StoredKeys() {
        const auto text = engine::KeyValueStore::Device().Get("Keys");
        return text ? nlohmann::json::parse(*text).at("m_Value").get<int>() : -1;
    }

    KeysWatcher watcher_;
    engine::Connection watcherConnection_;
};

TEST_F(ChestsManagerTest, StoredKeysAreHeldWithinAFullSet) {
    struct Case {
        int stored;
        int held;
    };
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
    EXPECT_EQ(watcher_.raised, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(chests.KeysCount(), 1);
}

TEST_F(ChestsManagerTest, KeysPickedUpAreKeptOnlyWhenTheLevelIsSaved) {
    StartWithKeys(0);
    RoadKeys& keys = *RoadKeys::Instance();
    keys.SetKeysCount(keys.KeysCount() + 1);
    keys.SetKeysCount(keys.KeysCount() + 1);
    EXPECT_EQ(StoredKeys(), 0) << "a level still in play keeps its keys in memory";

    PlayerData::Instance().level.SetValue(2);
    PlayerData::Instance().level.Save();
    EXPECT_EQ(StoredKeys(), 2);
    EXPECT_EQ(keys.LevelsToNewKey(), 1);
    EXPECT_FALSE(keys.IsChestGameAvailable());
    keys.SetKeysCount(3);
    EXPECT_TRUE(keys.IsChestGameAvailable());
}

}  // namespace
}  // namespace game::testing
