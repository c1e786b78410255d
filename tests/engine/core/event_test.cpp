/*
 * Checks subscribing, raising and disconnecting on Event, including changes made while a raise is
 * under way. Handlers append a line to the global g_calls, and the fixture's Raise clears that
 * list, raises the event and returns what was written, so a test compares one raise at a time.
 * Meddler and Reraiser alter the event from inside their handlers to pin down which handlers a
 * running raise calls.
 */
#include "engine/core/event.h"

#include "engine/core/connections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> g_calls;  // what the handlers saw, in call order

struct Listener {
    std::string name;
    void OnValue(int value) { g_calls.push_back(name + ".OnValue(" + std::to_string(value) + ")"); }
    void OnOther(int) { g_calls.push_back(name + ".OnOther"); }
};

void FreeHandler(int value) {
    g_calls.push_back("free(" + std::to_string(value) + ")");
}

class EventTest : public ::testing::Test {
protected:
    // The list is global and would otherwise carry lines over from the test before.
    void SetUp() override { g_calls.clear(); }
    // Returns a copy, so a later raise does not change a result already taken. Lines from nested
    // raises are included.
    std::vector<std::string> Raise(int value = 1) {
        g_calls.clear();
        event.Raise(value);
        return g_calls;
    }
    Event<int> event;
    Listener a{"a"}, b{"b"};
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderWithTheRaisedArguments) {
    Connections connections;
    connections += event.Subscribe<&Listener::OnValue>(&a);
    connections += event.Subscribe<&Listener::OnValue>(&b);
    connections += event.Subscribe<&Listener::OnOther>(&a);
    EXPECT_THAT(Raise(7), ElementsAre("a.OnValue(7)", "b.OnValue(7)", "a.OnOther"));
    EXPECT_EQ(event.handlerCount(), 3);
}

// Covers both ways of having no handlers: none subscribed yet, and the last one removed.
TEST_F(EventTest, RaisingWithNoHandlersDoesNothing) {
    EXPECT_THAT(Raise(), IsEmpty());
    Connection connection = event.Subscribe<&Listener::OnValue>(&a);
    connection.Reset();
    EXPECT_THAT(Raise(), IsEmpty());
    EXPECT_EQ(event.handlerCount(), 0);
}

// The same method on the same object is subscribed twice, with b in between to tell the two apart.
// Resetting the first leaves b, then a; had the other one been removed, the order would be a, then
// b.
TEST_F(EventTest, EachConnectionRemovesOnlyItsOwnHandlerEvenForAnEqualPair) {
    Connection first = event.Subscribe<&Listener::OnValue>(&a);
    Connection between = event.Subscribe<&Listener::OnValue>(&b);
    Connection second = event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(), ElementsAre("a.OnValue(1)", "b.OnValue(1)", "a.OnValue(1)"));
    first.Reset();
    EXPECT_THAT(Raise(), ElementsAre("b.OnValue(1)", "a.OnValue(1)"));
    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(second.connected());
}

TEST_F(EventTest, FreeFunctionsSubscribeLikeMethods) {
    Connection free = event.Subscribe<&FreeHandler>();
    Connection method = event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(4), ElementsAre("free(4)", "a.OnValue(4)"));
    free.Reset();
    EXPECT_THAT(Raise(4), ElementsAre("a.OnValue(4)"));
}

// Changes the event's handler list from inside a raise.
struct Meddler {
    Event<int>* event;
    Listener* added;
    // Points to a Connection owned by the test, which is filled in after this object has been
    // built.
    Connection* removed;
    Connection self;
    // A member, so that the connection outlives the OnValue call that makes it.
    Connection addedConnection;
    void OnValue(int) {
        g_calls.push_back("meddler");
        addedConnection = event->Subscribe<&Listener::OnValue>(added);
        removed->Reset();
        self.Reset();
    }
};

// The first raise begins with the meddler and a. The meddler adds b and removes a and itself, yet
// a is still called and b is not. The second raise finds b alone.
TEST_F(EventTest, ARaiseInProgressCallsExactlyTheHandlersPresentWhenItBegan) {
    Connection removed;
    Meddler meddler{&event, &b, &removed, {}, {}};
    meddler.self = event.Subscribe<&Meddler::OnValue>(&meddler);
    removed = event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(), ElementsAre("meddler", "a.OnValue(1)"));  // a removed, b added: later
    EXPECT_THAT(Raise(), ElementsAre("b.OnValue(1)"));
}

// Raises the event again from inside a handler; the inner raise sees the changes made so far.
struct Reraiser {
    Event<int>* event;
    Listener* added;
    Connection self;
    Connection addedConnection;
    void OnValue(int depth) {
        g_calls.push_back("reraiser(" + std::to_string(depth) + ")");
        // Only the outer raise, with depth 0, makes changes, so the nesting stops after one level.
        if (depth > 0) return;
        // Done before the inner raise, which therefore no longer calls this handler.
        self.Reset();
        addedConnection = event->Subscribe<&Listener::OnValue>(added);
        event->Raise(depth + 1);
    }
};

// The outer raise begins with the reraiser and a. The inner one, with value 1, runs after the
// reraiser has left and b has joined, so it calls a and b. The outer raise then goes on with its
// own list and calls a with 0, but not b.
TEST_F(EventTest, ANestedRaiseSeesTheListAsItIsThen) {
    Reraiser reraiser{&event, &b, {}, {}};
    reraiser.self = event.Subscribe<&Reraiser::OnValue>(&reraiser);
    Connection connection = event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(0),
                ElementsAre("reraiser(0)", "a.OnValue(1)", "b.OnValue(1)", "a.OnValue(0)"));
}

TEST_F(EventTest, ClearRemovesEveryHandlerAndLeavesItsConnectionsDisconnected) {
    Connection method = event.Subscribe<&Listener::OnValue>(&a);
    Connection free = event.Subscribe<&FreeHandler>();
    event.Clear();
    EXPECT_EQ(event.handlerCount(), 0);
    EXPECT_THAT(Raise(), IsEmpty());
    EXPECT_FALSE(method.connected());
    Connection later = event.Subscribe<&Listener::OnValue>(&b);
    method.Reset();  // must not take the newer handler with it
    EXPECT_THAT(Raise(), ElementsAre("b.OnValue(1)"));
}

// Invoke is static and needs no event object. The test reads g_calls directly, because the
// fixture's Raise would clear it.
TEST_F(EventTest, InvokeCallsOneHandlerWithoutSubscribingIt) {
    Event<int>::Invoke<&Listener::OnValue>(&a, 9);
    EXPECT_THAT(g_calls, ElementsAre("a.OnValue(9)"));
    EXPECT_EQ(event.handlerCount(), 0);
}

}  // namespace
}  // namespace engine
