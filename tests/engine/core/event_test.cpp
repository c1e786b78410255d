#include "engine/core/event.h"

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
    void SetUp() override { g_calls.clear(); }
    std::vector<std::string> Raise(int value = 1) {
        g_calls.clear();
        event.Raise(value);
        return g_calls;
    }
    Event<int> event;
    Listener a{"a"}, b{"b"};
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderWithTheRaisedArguments) {
    event.Subscribe<&Listener::OnValue>(&a);
    event.Subscribe<&Listener::OnValue>(&b);
    event.Subscribe<&Listener::OnOther>(&a);
    EXPECT_THAT(Raise(7), ElementsAre("a.OnValue(7)", "b.OnValue(7)", "a.OnOther"));
    EXPECT_EQ(event.handlerCount(), 3);
}

TEST_F(EventTest, RaisingWithNoHandlersDoesNothing) {
    EXPECT_THAT(Raise(), IsEmpty());
    event.Subscribe<&Listener::OnValue>(&a);
    event.Unsubscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(), IsEmpty());
    EXPECT_EQ(event.handlerCount(), 0);
}

TEST_F(EventTest, SubscribingTwiceRunsTwiceAndEachUnsubscribeRemovesOne) {
    event.Subscribe<&Listener::OnValue>(&a);
    event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(), ElementsAre("a.OnValue(1)", "a.OnValue(1)"));
    event.Unsubscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(), ElementsAre("a.OnValue(1)"));
}

TEST_F(EventTest, UnsubscribeRemovesTheMostRecentEqualPair) {
    event.Subscribe<&Listener::OnValue>(&a);
    event.Subscribe<&Listener::OnValue>(&b);
    event.Subscribe<&Listener::OnValue>(&a);
    event.Unsubscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(), ElementsAre("a.OnValue(1)", "b.OnValue(1)"));
}

TEST_F(EventTest, UnsubscribingAnUnknownHandlerChangesNothing) {
    event.Subscribe<&Listener::OnValue>(&a);
    event.Subscribe<&Listener::OnValue>(&b);
    struct Case {
        const char* name;
        void (*unsubscribe)(Event<int>&, Listener&, Listener&);
    };
    Listener stranger{"stranger"};
    const Case cases[] = {
        {"other receiver",
         [](Event<int>& e, Listener&, Listener& s) { e.Unsubscribe<&Listener::OnValue>(&s); }},
        {"other method", [](Event<int>& e, Listener& known,
                            Listener&) { e.Unsubscribe<&Listener::OnOther>(&known); }},
        {"free function",
         [](Event<int>& e, Listener&, Listener&) { e.Unsubscribe<&FreeHandler>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.unsubscribe(event, a, stranger);
        EXPECT_EQ(event.handlerCount(), 2);
        EXPECT_THAT(Raise(), ElementsAre("a.OnValue(1)", "b.OnValue(1)"));
    }
}

TEST_F(EventTest, FreeFunctionsSubscribeAndUnsubscribe) {
    event.Subscribe<&FreeHandler>();
    event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(4), ElementsAre("free(4)", "a.OnValue(4)"));
    event.Unsubscribe<&FreeHandler>();
    EXPECT_THAT(Raise(4), ElementsAre("a.OnValue(4)"));
}

// Changes the event's handler list from inside a raise.
struct Meddler {
    Event<int>* event;
    Listener* added;
    Listener* removed;
    void OnValue(int) {
        g_calls.push_back("meddler");
        event->Subscribe<&Listener::OnValue>(added);
        event->Unsubscribe<&Listener::OnValue>(removed);
        event->Unsubscribe<&Meddler::OnValue>(this);
    }
};

TEST_F(EventTest, ARaiseInProgressCallsExactlyTheHandlersPresentWhenItBegan) {
    Meddler meddler{&event, &b, &a};
    event.Subscribe<&Meddler::OnValue>(&meddler);
    event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(), ElementsAre("meddler", "a.OnValue(1)"));  // a removed, b added: later
    EXPECT_THAT(Raise(), ElementsAre("b.OnValue(1)"));
}

// Raises the event again from inside a handler; the inner raise sees the changes made so far.
struct Reraiser {
    Event<int>* event;
    Listener* added;
    void OnValue(int depth) {
        g_calls.push_back("reraiser(" + std::to_string(depth) + ")");
        if (depth > 0) return;
        event->Unsubscribe<&Reraiser::OnValue>(this);
        event->Subscribe<&Listener::OnValue>(added);
        event->Raise(depth + 1);
    }
};

TEST_F(EventTest, ANestedRaiseSeesTheListAsItIsThen) {
    Reraiser reraiser{&event, &b};
    event.Subscribe<&Reraiser::OnValue>(&reraiser);
    event.Subscribe<&Listener::OnValue>(&a);
    EXPECT_THAT(Raise(0),
                ElementsAre("reraiser(0)", "a.OnValue(1)", "b.OnValue(1)", "a.OnValue(0)"));
}

TEST_F(EventTest, ClearRemovesEveryHandler) {
    event.Subscribe<&Listener::OnValue>(&a);
    event.Subscribe<&FreeHandler>();
    event.Clear();
    EXPECT_EQ(event.handlerCount(), 0);
    EXPECT_THAT(Raise(), IsEmpty());
}

TEST_F(EventTest, InvokeCallsOneHandlerWithoutSubscribingIt) {
    Event<int>::Invoke<&Listener::OnValue>(&a, 9);
    EXPECT_THAT(g_calls, ElementsAre("a.OnValue(9)"));
    EXPECT_EQ(event.handlerCount(), 0);
}

}  // namespace
}  // namespace engine
