/*
 * Checks that a handler lives exactly as long as the connection that holds it, whichever of
 * subscriber, event or connection goes first. Each test raises numbered values and compares the
 * list of those received, so a missing, extra or late call shows up as a wrong sequence.
 */
#include "engine/core/connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/connections.h"
#include "engine/core/event.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds its connection as a member, as components do, and writes to its own memory when
// called, so a call after it is freed is a use-after-free the address sanitizer reports.
struct Subscriber {
    Subscriber(Event<int>& event, std::vector<int>& seen)
        : calls(&seen), connection(event.Subscribe<&Subscriber::OnValue>(this)) {}
    void OnValue(int value) {
        last = value;
        calls->push_back(value);
    }
    std::vector<int>* calls;
    int last = 0;
    // Declared last, so it is destroyed first and the handler ends while the other members still
    // exist. The event is given this object's address, so the object must stay where it is while
    // connected.
    Connection connection;
};

TEST(ConnectionTest, ASubscriberDestroyedWithoutUnsubscribingIsNeverCalled) {
    Event<int> event;
    std::vector<int> calls;
    auto kept = std::make_unique<Subscriber>(event, calls);
    auto destroyed = std::make_unique<Subscriber>(event, calls);
    destroyed.reset();
    event.Raise(5);
    EXPECT_THAT(calls, ElementsAre(5));
    EXPECT_EQ(kept->last, 5);
    EXPECT_EQ(event.handlerCount(), 1);
}

TEST(ConnectionTest, TheEventMayBeDestroyedBeforeItsConnections) {
    std::vector<int> calls;
    auto event = std::make_unique<Event<int>>();
    Subscriber subscriber(*event, calls);
    Connections connections;
    connections += event->Subscribe<&Subscriber::OnValue>(&subscriber);
    EXPECT_TRUE(subscriber.connection.connected());
    event.reset();
    // Destroying the event disconnects its connections, so the resets below have nothing to reach
    // and must do no harm.
    EXPECT_FALSE(subscriber.connection.connected());
    subscriber.connection.Reset();
    connections.Reset();
    EXPECT_THAT(calls, IsEmpty());
}  // and the subscriber's own destructor finds nothing left to remove

TEST(ConnectionTest, MovingAConnectionMovesWhichObjectEndsTheHandler) {
    Event<int> event;
    std::vector<int> calls;
    Subscriber subscriber(event, calls);
    Connection moved = std::move(subscriber.connection);
    subscriber.connection.Reset();  // the moved-from connection ends nothing
    EXPECT_FALSE(subscriber.connection.connected());
    event.Raise(1);
    // Assigning over a live connection ends the handler it held. If the first one stayed, raising
    // 2 would be recorded twice.
    moved = event.Subscribe<&Subscriber::OnValue>(&subscriber);  // the first handler goes
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    moved.Reset();
    event.Raise(3);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST(ConnectionTest, ConnectionsEndEveryHandlerOnResetAndOnDestruction) {
    Event<int> event;
    std::vector<int> calls;
    Subscriber subscriber(event, calls);
    // Ends the subscriber's own handler, so that only those held by the collection are counted.
    subscriber.connection.Reset();
    {
        Connections connections;
        connections += event.Subscribe<&Subscriber::OnValue>(&subscriber);
        connections += event.Subscribe<&Subscriber::OnValue>(&subscriber);
        event.Raise(1);
        connections.Reset();
        EXPECT_TRUE(connections.empty());
        event.Raise(2);
        connections += event.Subscribe<&Subscriber::OnValue>(&subscriber);
        event.Raise(3);
    }
    event.Raise(4);
    // Two handlers record 1 twice, 2 falls after the reset, the handler added to the reused
    // collection records 3, and 4 comes after the collection is destroyed.
    EXPECT_THAT(calls, ElementsAre(1, 1, 3));
    EXPECT_EQ(event.handlerCount(), 0);
}

}  // namespace
}  // namespace engine
