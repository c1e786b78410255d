/*
 * Follows a result from a TaskSource, or from FromResult, to the callbacks given to Then.
 * Completing a source settles its task at once, but callbacks wait for the world's frame loop,
 * which runs them between Update and LateUpdate; the tests therefore call Step before reading what
 * a callback wrote. The first completion counts and later ones are ignored. Copies of a source
 * share one task, which fails when the last of them goes without having finished it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/task.h"
#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using TaskTest = WorldTest;

TEST_F(TaskTest, ThenRunsLaterInTheFrameLoopNeverInsideSucceed) {
    TaskSource<int> source;
    Probe& probe = AddProbe(Object("a"), "p");
    source.task().Then([&](const Result<int>& result) {
        journal.push_back("then " + std::to_string(result.value()));
    });
    // Succeeds in the middle of Update: a callback run on the spot would put "then 5" ahead of
    // "after Succeed".
    probe.On(Phase::Update, [&](Probe&) {
        source.Succeed(5);
        journal.push_back("after Succeed");
    });
    // Drops what adding the probe wrote, so the expected list begins with Start.
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("p.Start", "p.Update", "after Succeed", "then 5", "p.LateUpdate"));
}

TEST_F(TaskTest, ThenOnACompletedTaskAlsoWaitsForTheFrameLoop) {
    struct Case {
        const char* name;
        Task<int> task;
    };
    TaskSource<int> completed;
    completed.Succeed(3);
    for (const Case& c : {Case{"completed by a source", completed.task()},
                          Case{"made from a result", Task<int>::FromResult(3)}}) {
        SCOPED_TRACE(c.name);
        int seen = 0;
        // The callback writes to seen by reference, so the step that runs it has to come before
        // this round of the loop ends.
        c.task.Then([&](const Result<int>& result) { seen = result.value(); });
        EXPECT_EQ(seen, 0);
        Step();
        EXPECT_EQ(seen, 3);
    }
}

TEST_F(TaskTest, FailureTravelsToEveryContinuation) {
    TaskSource<std::string> source;
    std::vector<std::string> errors;
    for (int i = 0; i < 2; ++i) {
        source.task().Then([&](const Result<std::string>& result) {
            // ASSERT returns from the callback only, not from the test; a wrong result then shows
            // up as a missing entry in errors.
            ASSERT_FALSE(result.ok());
            errors.push_back(result.error());
        });
    }
    source.Fail("missing asset");
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(source.task().isFaulted());
    Step();
    EXPECT_THAT(errors, ElementsAre("missing asset", "missing asset"));
}

TEST_F(TaskTest, ATaskCompletesOnlyOnce) {
    TaskSource<int> source;
    int calls = 0;
    source.task().Then([&](const Result<int>&) { ++calls; });
    source.Succeed(1);
    source.Succeed(2);
    source.Fail("late");
    // Two frames give a second delivery, if there were one, time to show.
    Step(2);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(source.isDone());
    EXPECT_FALSE(source.task().isFaulted());
    EXPECT_EQ(source.task().result().value(), 1);
}

TEST_F(TaskTest, TaskOfVoidSucceedsOrFails) {
    struct Case {
        const char* name;
        bool succeeds;
    };
    for (const Case& c : {Case{"succeeds", true}, Case{"fails", false}}) {
        SCOPED_TRACE(c.name);
        TaskSource<void> source;
        // Stays empty until the callback runs, which keeps "not called yet" apart from "called
        // with a failure".
        std::optional<Result<void>> seen;
        source.task().Then([&](const Result<void>& result) { seen = result; });
        EXPECT_FALSE(source.isDone());
        if (c.succeeds) {
            source.Succeed();
        } else {
            source.Fail("closed");
        }
        EXPECT_FALSE(seen.has_value());
        Step();
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->ok(), c.succeeds);
        EXPECT_EQ(seen->error(), c.succeeds ? "" : "closed");
    }
}

TEST_F(TaskTest, ContinuationAddedByAContinuationRunsInTheNextFrame) {
    std::vector<std::uint64_t> frames;
    const Task<int> task = Task<int>::FromResult(1);
    task.Then([&](const Result<int>&) {
        frames.push_back(world.time().frameCount());
        // Added while frame 1 is running its callbacks, on a task that is already done. It waits
        // for frame 2 instead of joining the batch under way, so a callback that keeps adding
        // another cannot hold a frame up.
        task.Then([&](const Result<int>&) { frames.push_back(world.time().frameCount()); });
    });
    Step(3);
    EXPECT_THAT(frames, ElementsAre(1u, 2u));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Work that is stopped half-way (its coroutine destroyed with its component) drops the last
// source of its task: the task fails then, and whoever waits hears it instead of waiting for
// ever.
TEST_F(TaskTest, ATaskWhoseLastSourceGoesUnfinishedFails) {
    Task<int> task;
    {
        TaskSource<int> source;
        task = source.task();
        // Both sources go at the closing brace, the copy first and then the original, and neither
        // has finished the task.
        TaskSource<int> copy = source;
    }
    ASSERT_TRUE(task.isDone());
    EXPECT_NE(task.result().error().find("stopped before it finished"), std::string::npos);
    // This callback arrives after the failure and still hears of it, one step later.
    std::string heard;
    task.Then([&](const Result<int>& result) { heard = result.error(); });
    Step();
    EXPECT_FALSE(heard.empty());
}

TEST_F(TaskTest, ASourceThatFinishedLeavesItsResultWhenItGoes) {
    Task<int> task;
    {
        TaskSource<int> source;
        task = source.task();
        // Finished before the brace, so losing the only source no longer turns the task into a
        // failure.
        source.Succeed(7);
    }
    EXPECT_EQ(task.result().value(), 7);
}

TEST(TaskTeardownTest, AWorldGoingDropsTheContinuationsOfTasksLeftUnfinished) {
    bool ran = false;
    {
        World world;
        TaskSource<int> source;
        source.task().Then([&](const Result<int>&) { ran = true; });
        // Locals go in reverse order, so source is destroyed before world and the copy in the
        // queue is the last one. The task ends only while the world is being torn down, when no
        // frame is left to run its callback.
        world.Post([source] {});  // the queued work holds the last source as the world ends
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine::testing
