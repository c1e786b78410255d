/*
 * Checks on which frame a coroutine resumes after each kind of wait: a time span, the next frame,
 * a condition, another coroutine or a task. The helper coroutines write the world's frame count
 * into variables owned by the test, which then steps the world and compares the numbers. The body
 * runs inside StartCoroutine up to its first real wait, so work done there is stamped with the
 * frame current at the start, 0 in a fresh world. Those variables are held by reference and must
 * outlive the coroutine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/coroutine.h"
#include "engine/core/task.h"
#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Goes through World::Current because the coroutines here are free functions with no world at
// hand. It reads 0 before the first Step and 1 throughout the first frame.
std::uint64_t FrameNow() {
    return World::Current()->time().frameCount();
}

// The awaiter is taken by value, so it lives in the coroutine's frame for as long as the wait
// lasts.
Coroutine RecordFrameAfter(detail::WaitAwaiter wait, std::optional<std::uint64_t>& resumedOn) {
    co_await wait;
    resumedOn = FrameNow();
}

Coroutine RecordEachNextFrame(int times, std::vector<std::uint64_t>& frames) {
    for (int i = 0; i < times; ++i) {
        co_await NextFrame();
        frames.push_back(FrameNow());
    }
}

class CoroutineWaitTest : public WorldTest {
protected:
    Probe& owner = AddProbe(Object("owner"), "owner");
};

// Waits one second in steps of 0.25 s. Game time advances by the step times the scale: at scale 2
// that is 0.5 s a frame, so 2 frames; at 0.5 it is 0.125 s, so 8 frames; at 0 it never adds up.
// Unscaled waits take 4 frames whatever the scale.
TEST_F(CoroutineWaitTest, WaitSecondsCountsGameTimeAndWaitUnscaledSecondsRealTime) {
    using Wait = detail::WaitAwaiter (*)(float);
    struct Case {
        const char* name;
        Wait wait;
        float timeScale;
        std::optional<std::uint64_t> framesUntilResumed;  // of 0.25 s each; none: never
    };
    const Case cases[] = {
        {"game time at scale 1", &WaitSeconds, 1.0f, 4},
        {"game time at scale 2", &WaitSeconds, 2.0f, 2},
        {"game time at scale 0.5", &WaitSeconds, 0.5f, 8},
        {"game time at scale 0", &WaitSeconds, 0.0f, std::nullopt},
        {"unscaled at scale 0", &WaitUnscaledSeconds, 0.0f, 4},
        {"unscaled at scale 2", &WaitUnscaledSeconds, 2.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.time().SetTimeScale(c.timeScale);
        std::optional<std::uint64_t> resumedOn;
        // The world is shared by all the cases and its frame count keeps growing, so the wait is
        // measured as a difference.
        const std::uint64_t startedOn = FrameNow();
        owner.StartCoroutine(RecordFrameAfter(c.wait(1.0f), resumedOn));
        // The limit of 40 frames, 10 s of real time, ends the loop for the case that never
        // resumes.
        for (int frame = 0; frame < 40 && !resumedOn; ++frame) world.Step(0.25f);
        if (c.framesUntilResumed) {
            ASSERT_TRUE(resumedOn.has_value());
            EXPECT_EQ(*resumedOn - startedOn, *c.framesUntilResumed);
        } else {
            EXPECT_FALSE(resumedOn.has_value());
            // This coroutine is still waiting and refers to resumedOn, which dies with this
            // iteration.
            owner.StopAllCoroutines();
        }
    }
}

TEST_F(CoroutineWaitTest, ZeroSecondsStillWaitsForTheNextFrame) {
    std::optional<std::uint64_t> resumedOn;
    owner.StartCoroutine(RecordFrameAfter(WaitSeconds(0.0f), resumedOn));
    // Even a zero wait suspends, so nothing has been recorded when StartCoroutine returns.
    EXPECT_FALSE(resumedOn);
    Step();
    EXPECT_EQ(resumedOn, 1u);
}

TEST_F(CoroutineWaitTest, NextFrameResumesOncePerFrame) {
    std::vector<std::uint64_t> frames;
    owner.StartCoroutine(RecordEachNextFrame(3, frames));
    // Two frames more than the coroutine needs, to show that it is finished after its third
    // resume.
    Step(5);
    EXPECT_THAT(frames, ElementsAre(1u, 2u, 3u));
    EXPECT_EQ(world.coroutines().runningCount(), 0);
}

// The start happens in the Update of frame 2, ahead of that frame's coroutine phase. The new
// coroutine must not be resumed in that same phase, so its first entry is 3 and not 2.
TEST_F(CoroutineWaitTest, CoroutineStartedDuringUpdateResumesFromTheNextFrame) {
    std::vector<std::uint64_t> frames;
    owner.On(Phase::Update, [&](Probe& self) {
        if (FrameNow() == 2) self.StartCoroutine(RecordEachNextFrame(2, frames));
    });
    Step(5);
    EXPECT_THAT(frames, ElementsAre(3u, 4u));
}

TEST_F(CoroutineWaitTest, WaitUntilChecksOncePerFrameAndResumesWhenTheConditionHolds) {
    bool open = false;
    int checks = 0;
    std::optional<std::uint64_t> resumedOn;
    owner.StartCoroutine(RecordFrameAfter(WaitUntil([&] {
                                              ++checks;
                                              return open;
                                          }),
                                          resumedOn));
    Step(3);
    EXPECT_FALSE(resumedOn);
    // Three frames give three checks, so the condition is not tested at the start itself.
    EXPECT_EQ(checks, 3);
    open = true;
    Step();
    EXPECT_EQ(resumedOn, 4u);
    Step(2);
    // Once the condition has held, it is not called again: three failed checks and one that
    // passed.
    EXPECT_EQ(checks, 4);
}

Coroutine Inner(std::vector<std::string>& log, int frames) {
    log.push_back("inner begins@" + std::to_string(FrameNow()));
    // With frames at 0 there is no wait at all, and the coroutine runs to its end without
    // suspending.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log.push_back("inner ends@" + std::to_string(FrameNow()));
}

Coroutine Outer(std::vector<std::string>& log) {
    log.push_back("outer begins@" + std::to_string(FrameNow()));
    co_await Inner(log, 2);
    log.push_back("outer resumes@" + std::to_string(FrameNow()));
    // An inner coroutine that never waits costs no frame, so the next one also begins on frame 2.
    co_await Inner(log, 0);
    co_await Inner(log, 1);
    log.push_back("outer ends@" + std::to_string(FrameNow()));
}

// Outer and the first Inner begin on frame 0. The two waits of that Inner end on frame 2, the
// second Inner begins and ends on 2, and the single wait of the third ends on 3, where Outer
// finishes too.
TEST_F(CoroutineWaitTest, AwaitingAnotherCoroutineRunsItToItsEndFirst) {
    std::vector<std::string> log;
    owner.StartCoroutine(Outer(log));
    Step(5);
    EXPECT_THAT(log, ElementsAre("outer begins@0", "inner begins@0", "inner ends@2",
                                 "outer resumes@2", "inner begins@2", "inner ends@2",
                                 "inner begins@2", "inner ends@3", "outer ends@3"));
    EXPECT_EQ(world.coroutines().runningCount(), 0);
}

Coroutine AwaitTask(Task<int> task, std::optional<Result<int>>& got,
                    std::optional<std::uint64_t>& resumedOn) {
    // A failed task also resumes the coroutine normally: the failure arrives as a Result to
    // inspect.
    got.emplace(co_await task);
    resumedOn = FrameNow();
}

TEST_F(CoroutineWaitTest, AwaitingATaskYieldsItsValueOrItsFailure) {
    struct Case {
        const char* name;
        bool succeeds;
    };
    for (const Case& c : {Case{"value", true}, Case{"failure", false}}) {
        SCOPED_TRACE(c.name);
        TaskSource<int> source;
        std::optional<Result<int>> got;
        std::optional<std::uint64_t> resumedOn;
        owner.StartCoroutine(AwaitTask(source.task(), got, resumedOn));
        Step(2);
        // Two frames pass with the task pending, and the coroutine stays suspended.
        EXPECT_FALSE(got.has_value());
        if (c.succeeds) {
            source.Succeed(42);
        } else {
            source.Fail("no network");
        }
        const std::uint64_t completedAfter = FrameNow();
        Step();
        ASSERT_TRUE(got.has_value());
        // Completing the source does not resume the coroutine on the spot; it happens in the
        // following frame. In the first case the task completes after frame 2 and the coroutine
        // resumes on 3.
        EXPECT_EQ(resumedOn, completedAfter + 1);
        EXPECT_EQ(got->ok(), c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(got->value(), 42);
        } else {
            EXPECT_EQ(got->error(), "no network");
        }
    }
}

// No Step is needed: a task that is already complete does not suspend the coroutine, so the result
// is there when StartCoroutine returns, still on frame 0.
TEST_F(CoroutineWaitTest, AwaitingAFinishedTaskContinuesAtOnce) {
    std::optional<Result<int>> got;
    std::optional<std::uint64_t> resumedOn;
    owner.StartCoroutine(AwaitTask(Task<int>::FromResult(7), got, resumedOn));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->value(), 7);
    EXPECT_EQ(resumedOn, 0u);
}

}  // namespace
}  // namespace engine::testing
