#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/core/game_event_manager.h"

namespace game {
namespace {

struct HealthListener {
    std::vector<std::pair<float, float>> heard;
    void OnHealth(float health, float maxHealth) { heard.emplace_back(health, maxHealth); }
};

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

class EventBusTest : public ::testing::Test {
protected:
    engine::World world;
    GameEventManager& bus = GameEventManager::Instance();
};

TEST_F(EventBusTest, ReplayedValueReachesLateSubscribersOnce) {
    HealthListener early, late;
    bus.PlayerHealthUpdated.Subscribe<&HealthListener::OnHealth>(&early);
    EXPECT_EQ(early.heard, (std::vector<std::pair<float, float>>{{0, 0}}));
    bus.OnPlayerHealthUpdated(80, 100);
    bus.PlayerHealthUpdated.Subscribe<&HealthListener::OnHealth>(&late);
    EXPECT_EQ(late.heard, (std::vector<std::pair<float, float>>{{80, 100}}));
    EXPECT_EQ(early.heard.size(), 2u);
}

TEST_F(EventBusTest, HandlersHearTheNewValueBeforeItIsStored) {
    struct Reader {
        GameEventManager* bus;
        float storedWhenCalled = -1;
        void OnAdrenalin(float) { storedWhenCalled = bus->currentPlayerAdrenal(); }
    } reader{&bus};
    bus.OnPlayerAdrenalinUpdated(0.25f);
    bus.PlayerAdrenalinUpdated.Subscribe<&Reader::OnAdrenalin>(&reader);
    bus.OnPlayerAdrenalinUpdated(0.75f);
    EXPECT_FLOAT_EQ(reader.storedWhenCalled, 0.25f);
    EXPECT_FLOAT_EQ(bus.currentPlayerAdrenal(), 0.75f);
}

TEST_F(EventBusTest, RaisingWithoutHandlersStillStoresTheValue) {
    bus.OnEnemyHealthUpdated(10, 50);
    bus.OnFirstTapDetected();  // nothing listens: nothing happens
    HealthListener late;
    bus.EnemyHealthUpdated.Subscribe<&HealthListener::OnHealth>(&late);
    EXPECT_EQ(late.heard, (std::vector<std::pair<float, float>>{{10, 50}}));
}

TEST_F(EventBusTest, SubscribingTwiceRunsTwiceAndOneUnsubscribeRemovesOne) {
    Counter counter, stranger;
    bus.CombatStarted.Unsubscribe<&Counter::Hit>(&stranger);  // never subscribed: no change
    bus.CombatStarted.Subscribe<&Counter::Hit>(&counter);
    bus.CombatStarted.Subscribe<&Counter::Hit>(&counter);
    bus.OnCombatStarted();
    EXPECT_EQ(counter.count, 2);
    bus.CombatStarted.Unsubscribe<&Counter::Hit>(&counter);
    bus.OnCombatStarted();
    EXPECT_EQ(counter.count, 3);
    bus.CombatStarted.Unsubscribe<&Counter::Hit>(&counter);
    bus.OnCombatStarted();
    EXPECT_EQ(counter.count, 3);
}

TEST_F(EventBusTest, UnsubscribingAReplayedEventDoesNotReplay) {
    HealthListener listener;
    bus.PlayerHealthUpdated.Subscribe<&HealthListener::OnHealth>(&listener);
    bus.PlayerHealthUpdated.Unsubscribe<&HealthListener::OnHealth>(&listener);
    bus.OnPlayerHealthUpdated(5, 6);
    EXPECT_EQ(listener.heard.size(), 1u);
}

}  // namespace
}  // namespace game
