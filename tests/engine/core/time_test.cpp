/*
 * Checks the world's clock and its fixed steps against frame lengths given by hand. Step takes
 * real frame time, the time scale turns it into game time, and FixedUpdate runs once for each
 * whole 0.02 s of game time gathered, with the remainder carried over. The fixture's own Step uses
 * frames of 1/60 s, while world.Step is called directly where the exact length matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAreArray;

using TimeTest = WorldTest;

TEST_F(TimeTest, FrameCountAndScaledAndUnscaledTimes) {
    EXPECT_EQ(world.time().frameCount(), 0u);
    world.Step(0.1f);
    world.time().SetTimeScale(0.5f);
    world.Step(0.2f);
    const Time& time = world.time();
    EXPECT_EQ(time.frameCount(), 2u);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.2f);
    // Scaled time is 0.1 * 1 + 0.2 * 0.5 = 0.2; the unscaled clocks add 0.1 + 0.2 = 0.3.
    EXPECT_NEAR(time.time(), 0.2, 1e-6);
    EXPECT_NEAR(time.unscaledTime(), 0.3, 1e-6);
    EXPECT_NEAR(time.realtimeSinceStartup(), 0.3, 1e-6);
}

TEST_F(TimeTest, TimeScaleZeroFreezesGameTimeAndNegativeScalesClampToZero) {
    // -3 is stored as 0, so the half second below moves the unscaled clock alone.
    world.time().SetTimeScale(-3.0f);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    world.Step(0.5f);
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
    EXPECT_EQ(world.time().time(), 0.0);
    EXPECT_NEAR(world.time().unscaledTime(), 0.5, 1e-6);
}

TEST_F(TimeTest, ComponentsSeeTheFramesTimeDuringUpdate) {
    std::vector<float> deltas;
    AddProbe(Object("a"), "p").On(Phase::Update, [&](Probe& p) {
        deltas.push_back(p.world().time().deltaTime());
    });
    world.Step(0.25f);
    world.Step(0.5f);
    EXPECT_EQ(deltas, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(TimeTest, FixedUpdateRunsFiftyTimesPerSimulatedSecondAtSixtyFrames) {
    Probe& probe = AddProbe(Object("a"), "p");
    Step(60);
    // 60 frames of 1/60 s make 1 s, and 1 / 0.02 = 50.
    EXPECT_EQ(probe.Count(Phase::FixedUpdate), 50);
    Step(600);
    // Ten more seconds add 500 steps; rounding that piled up over the frames would show here as a
    // step too many or too few.
    EXPECT_EQ(probe.Count(Phase::FixedUpdate), 550);
}

TEST_F(TimeTest, FixedStepsCarryTheRemainderFromFrameToFrame) {
    Probe& probe = AddProbe(Object("a"), "p");
    // Fixed step 0.02 s: 0.05 gives 2 (0.01 left), then 0.05 + 0.01 gives 3, and so on.
    const float deltas[] = {0.05f, 0.05f, 0.01f, 0.01f, 0.03f, 0.0f, 0.01f};
    // The second frame uses its 0.06 up exactly, so the 0.01 after it gives no step, and the next
    // 0.01 completes one. 0.03 then gives 1 and leaves 0.01, which survives the empty frame and
    // makes a step with the last 0.01.
    const int expected[] = {2, 3, 0, 1, 1, 0, 1};
    std::vector<int> steps;
    for (const float delta : deltas) {
        const int before = probe.Count(Phase::FixedUpdate);
        world.Step(delta);
        steps.push_back(probe.Count(Phase::FixedUpdate) - before);
    }
    EXPECT_THAT(steps, ElementsAreArray(expected));
}

TEST_F(TimeTest, ALongFrameRunsAtMostTheCapOfFixedStepsAndDropsTheRest) {
    Probe& probe = AddProbe(Object("a"), "p");
    world.Step(1.0f);
    EXPECT_EQ(probe.Count(Phase::FixedUpdate), WorldSettings{}.maxFixedStepsPerFrame);
    // One step's worth of time: had the surplus of the long frame been kept, more than one step
    // would run here.
    world.Step(0.02f);
    EXPECT_EQ(probe.Count(Phase::FixedUpdate), WorldSettings{}.maxFixedStepsPerFrame + 1);
}

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
    Probe& probe = AddProbe(Object("a"), "p");
    world.time().SetTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(probe.Count(Phase::FixedUpdate), 0);
    world.time().SetTimeScale(2.0f);
    Step(60);
    // One real second at scale 2 is 2 s of game time, hence 100 steps.
    EXPECT_EQ(probe.Count(Phase::FixedUpdate), 100);
}

TEST_F(TimeTest, FixedUpdateRunsAfterLateUpdate) {
    Probe& probe = AddProbe(Object("a"), "p");
    // Probe leaves FixedUpdate out of the journal, so the action writes the entry itself.
    probe.On(Phase::FixedUpdate, [&](Probe&) { journal.push_back("fixed"); });
    TakeJournal();
    world.Step(0.02f);
    EXPECT_THAT(TakeJournal(),
                ::testing::ElementsAre("p.Start", "p.Update", "p.LateUpdate", "fixed"));
}

}  // namespace
}  // namespace engine::testing
