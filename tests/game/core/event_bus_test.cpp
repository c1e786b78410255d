/*
 * Checks how GameEventManager delivers events and what it remembers of them. Health events replay
 * their stored value to a new subscriber at once, while a raise calls the current handlers first
 * and stores the value afterwards. A handler stays subscribed as long as its engine::Connection
 * lives, and the last test takes the bus away while a component still holds such connections.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/world.h"
#include "game/core/game_event_manager.h"

namespace game {
namespace {

struct HealthListener {
    std::vector<std::pair<float, float>> heard;
    void OnHealth(float health, float maxHealth) { heard.emplace_back(health, maxHealth); }
};

class EventBusTest : public ::testing::Test {
protected:
    // Declared before bus because members are initialised in this order: the bus lives on an
    // object in this world, so the world must exist when Instance() is called.
    engine::World world;
    GameEventManager& bus = GameEventManager::Instance();
};

TEST_F(EventBusTest, ReplayedValueReachesLateSubscribersOnce) {
    HealthListener early, late;
    engine::Connections connections;
    connections += bus.PlayerHealthUpdated.Subscribe<&HealthListener::OnHealth>(&early);
    // Subscribing alone delivers a value, here the initial 0 and 0, before anything has been
    // raised.
    EXPECT_EQ(early.heard, (std::vector<std::pair<float, float>>{{0, 0}}));
    bus.OnPlayerHealthUpdated(80, 100);
    connections += bus.PlayerHealthUpdated.Subscribe<&HealthListener::OnHealth>(&late);
    EXPECT_EQ(late.heard, (std::vector<std::pair<float, float>>{{80, 100}}));
    // Two calls are the replay and the one raise. The second subscription must replay to late
    // alone, or this would be 3.
    EXPECT_EQ(early.heard.size(), 2u);
}

TEST_F(EventBusTest, HandlersHearTheNewValueBeforeItIsStored) {
    struct Reader {
        GameEventManager* bus;
        // -1 stands for "not called", which no value raised here can produce.
        float storedWhenCalled = -1;
        void OnAdrenalin(float) { storedWhenCalled = bus->currentPlayerAdrenal(); }
    } reader{&bus};
    bus.OnPlayerAdrenalinUpdated(0.25f);
    const engine::Connection read =
        bus.PlayerAdrenalinUpdated.Subscribe<&Reader::OnAdrenalin>(&reader);
    bus.OnPlayerAdrenalinUpdated(0.75f);
    // During the second raise the handler is given 0.75 but still reads the old 0.25 from the bus.
    // A handler that needs the new value must use its argument.
    EXPECT_FLOAT_EQ(reader.storedWhenCalled, 0.25f);
    EXPECT_FLOAT_EQ(bus.currentPlayerAdrenal(), 0.75f);
}

TEST_F(EventBusTest, RaisingWithoutHandlersStillStoresTheValue) {
    bus.OnEnemyHealthUpdated(10, 50);
    bus.OnFirstTapDetected();  // nothing listens: nothing happens
    HealthListener late;
    const engine::Connection heard =
        bus.EnemyHealthUpdated.Subscribe<&HealthListener::OnHealth>(&late);
    EXPECT_EQ(late.heard, (std::vector<std::pair<float, float>>{{10, 50}}));
}

TEST_F(EventBusTest, EndingAReplayedEventsConnectionDoesNotReplay) {
    HealthListener listener;
    engine::Connection heard =
        bus.PlayerHealthUpdated.Subscribe<&HealthListener::OnHealth>(&listener);
    heard.Reset();
    bus.OnPlayerHealthUpdated(5, 6);
    // The single entry is the replay from subscribing; neither Reset nor the raise after it may
    // add another.
    EXPECT_EQ(listener.heard.size(), 1u);
}

// A component on the bus like the game's own: its handlers live as long as its connections.
class BusListener : public engine::Component {
public:
    int combats = 0;
    // True while either connection stands, so a false answer proves that both have ended.
    bool Connected() const { return combat_.connected() || health_.connected(); }

protected:
    // Subscribing to the health event calls OnHealth at once, before health_ has been assigned, so
    // that handler must not rely on the member.
    void Awake() override {
        GameEventManager& bus = GameEventManager::Instance();
        combat_ = bus.CombatStarted.Subscribe<&BusListener::OnCombatStarted>(this);
        health_ = bus.PlayerHealthUpdated.Subscribe<&BusListener::OnHealth>(this);
    }

private:
    void OnCombatStarted() { ++combats; }
    void OnHealth(float, float) {}

    engine::Connection combat_;
    engine::Connection health_;
};

// The bus is an ordinary component, so a scene may tear it down before the components that
// listen to it; their connections must then end without touching it.
TEST_F(EventBusTest, TheBusMayBeDestroyedBeforeItsListenersAreDestroyed) {
    auto& listener = world.CreateObject("Listener").AddComponent<BusListener>();
    bus.OnCombatStarted();
    ASSERT_EQ(listener.combats, 1);
    ASSERT_TRUE(listener.Connected());

    // Once the step below has run, the fixture's bus reference names a destroyed component, so the
    // rest of the test uses the static IsExist() and the listener instead.
    world.Destroy(bus.gameObject());
    world.Step(1.0f / 60.0f);
    ASSERT_FALSE(GameEventManager::IsExist());
    EXPECT_FALSE(listener.Connected());

    // Destroying the listener runs the destructors of connections whose event is already gone,
    // which is the case this test is for.
    world.Destroy(listener.gameObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.FindObjectOfType<BusListener>(), nullptr);
}

}  // namespace
}  // namespace game
