/*
 * Runs coroutines on a component and checks what stops them: switching the owner off, destroying
 * it, stopping by id or in bulk, or ending the world. CountFrames carries the evidence. Its
 * counter, passed by reference, shows how often the body resumed, and the shared_ptr moved into it
 * leaves a weak_ptr behind that expires when the frame is freed. A test starts the coroutine,
 * steps the world, triggers the stop, then steps again to show that the counter no longer moves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/coroutine.h"
#include "engine/core/log.h"
#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

// alive is held by the coroutine's frame: once it expires the frame has been destroyed.
Coroutine CountFrames(int& ticks, std::shared_ptr<int> alive) {
    // Nothing resets alive, so the loop has no end of its own and the coroutine finishes only when
    // it is stopped from outside.
    while (alive) {
        co_await NextFrame();
        // Counting after the wait means that starting adds nothing: after Step(2) the counter
        // reads 2.
        ++ticks;
    }
}

class CoroutineStopTest : public WorldTest {
protected:
    GameObject& object = Object("owner");
    Probe& owner = AddProbe(object, "owner");
    int ticks = 0;
    // Tests move this into the coroutine. A copy left in the fixture would keep frame from
    // expiring even after the coroutine's frame was freed.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    // Must be declared after alive, since members are initialized in declaration order.
    std::weak_ptr<int> frame = alive;
};

TEST_F(CoroutineStopTest, CoroutineStopsWhenItsOwnerIsDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(World&, Probe&)> stop;
        // Null when the stop destroys the component or its object, because then nothing is left to
        // switch back on.
        std::function<void(Probe&)> restore;
    };
    const Case cases[] = {
        {"disabled", [](World&, Probe& p) { p.SetEnabled(false); },
         [](Probe& p) { p.SetEnabled(true); }},
        {"deactivated", [](World&, Probe& p) { p.gameObject().SetActive(false); },
         [](Probe& p) { p.gameObject().SetActive(true); }},
        {"parent deactivated",
         [](World&, Probe& p) { p.transform().parent()->gameObject().SetActive(false); },
         [](Probe& p) { p.transform().parent()->gameObject().SetActive(true); }},
        {"object destroyed", [](World& w, Probe& p) { w.Destroy(p.gameObject()); }, nullptr},
        {"component destroyed", [](World& w, Probe& p) { w.Destroy(p); }, nullptr},
        {"parent destroyed",
         [](World& w, Probe& p) { w.Destroy(p.transform().parent()->gameObject()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int count = 0;
        auto token = std::make_shared<int>(0);
        // Taken before token is moved away, as the moved-from shared_ptr is empty.
        const std::weak_ptr<int> frameOf = token;
        GameObject& parent = Object("parent");
        Probe& probe = AddProbe(Object("child", &parent), "child");
        probe.StartCoroutine(CountFrames(count, std::move(token)));
        Step(2);
        ASSERT_EQ(count, 2);

        c.stop(world, probe);
        // Three more frames would bring the count to 5 if the coroutine were still running.
        Step(3);
        EXPECT_EQ(count, 2);
        EXPECT_TRUE(frameOf.expired());
        if (c.restore) {
            c.restore(probe);
            Step(3);
            EXPECT_EQ(count, 2);  // a stopped coroutine stays stopped
        }
        // The disabling cases leave their objects alive, so they are cleared before the next case
        // builds its own parent and child.
        DestroyAll();
    }
}

// Coroutines resume after Update within a frame. Frame 1 ticks once; in frame 2 the owner goes off
// during Update, before the coroutine's turn, so ticks stays 1.
TEST_F(CoroutineStopTest, DisablingDuringUpdateStopsBeforeTheCoroutinesPhase) {
    owner.StartCoroutine(CountFrames(ticks, std::move(alive)));
    owner.On(Phase::Update, [](Probe& self) {
        // Count already includes the call in progress, so 2 means the second frame.
        if (self.Count(Phase::Update) == 2) self.SetEnabled(false);
    });
    Step(4);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(frame.expired());
}

// Takes the id by reference because the coroutine object has to exist before StartCoroutine can
// return its id.
Coroutine StopsItself(Component& self, const CoroutineId& id, int& ranAfterStop) {
    // The body runs inside StartCoroutine up to this wait, while id is still 0. Waiting a frame
    // lets the caller store the real id first.
    co_await NextFrame();
    // The body carries on after this call, since it is the one executing; the stop takes effect at
    // the next co_await.
    self.StopCoroutine(id);
    co_await NextFrame();
    ++ranAfterStop;
}

TEST_F(CoroutineStopTest, StopCoroutineFromInsideItselfEndsItAtItsNextWait) {
    int ranAfterStop = 0;
    CoroutineId id = 0;
    id = owner.StartCoroutine(StopsItself(owner, id, ranAfterStop));
    ASSERT_NE(id, 0u);
    Step(4);
    EXPECT_EQ(ranAfterStop, 0);
    EXPECT_EQ(world.coroutines().runningCount(), 0);
}

TEST_F(CoroutineStopTest, StopCoroutineByIdLeavesTheOwnersOtherCoroutinesRunning) {
    int otherTicks = 0;
    const CoroutineId first = owner.StartCoroutine(CountFrames(ticks, std::move(alive)));
    owner.StartCoroutine(CountFrames(otherTicks, std::make_shared<int>(0)));
    Step();
    owner.StopCoroutine(first);
    // Stopping from outside frees the frame at once, with no Step in between.
    EXPECT_TRUE(frame.expired());
    Step(2);
    EXPECT_EQ(ticks, 1);
    // One frame before the stop and two after it make 3.
    EXPECT_EQ(otherTicks, 3);

    owner.StopAllCoroutines();
    Step();
    EXPECT_EQ(otherTicks, 3);
    EXPECT_EQ(world.coroutines().runningCount(), 0);
}

TEST_F(CoroutineStopTest, StartCoroutineOnAnInactiveComponentWarnsAndReturnsZero) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> switchOff;
    };
    for (const Case& c :
         {Case{"disabled", [](Probe& p) { p.SetEnabled(false); }},
          Case{"inactive object", [](Probe& p) { p.gameObject().SetActive(false); }}}) {
        SCOPED_TRACE(c.name);
        Probe& probe = AddProbe(Object("sleeper"), "sleeper");
        c.switchOff(probe);
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> frameOf = token;
        int count = 0;
        // Created inside the loop, so each case counts its own warnings from zero.
        LogCapture log;
        EXPECT_EQ(probe.StartCoroutine(CountFrames(count, std::move(token))), 0u);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "sleeper"));
        // The coroutine object was built before the call was refused, so its frame and the token
        // in it must still be freed.
        EXPECT_TRUE(frameOf.expired());
        Step(2);
        EXPECT_EQ(count, 0);
        DestroyAll();
    }
}

TEST_F(CoroutineStopTest, DestroyingTheWorldDestroysRunningCoroutineFrames) {
    {
        // A second world beside the fixture's, so its destruction can be timed by the block. The
        // ticks counter belongs to the fixture and outlives it.
        World own;
        Probe& probe = own.CreateObject("a").AddComponent<Probe>("a", journal);
        probe.StartCoroutine(CountFrames(ticks, std::move(alive)));
        own.Step(kFrame);
        EXPECT_FALSE(frame.expired());
    }
    EXPECT_TRUE(frame.expired());
}

}  // namespace
}  // namespace engine::testing
