/*
 * Runs a probe animation under a stepped clock and checks the values it shows, when it shows them
 * and how often it reports an end. The probe records its steps, with value, loop and time, and its
 * ends; the tests read these lists after moving the world on. Fields on the probe must be set
 * before Run, which starts the coroutine. The cases cover single and endless runs, delays, custom
 * curves, zero length and being cut short.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "anim_fixture.h"

namespace game::testing {
namespace {

class SimpleAnimationTest : public AnimTest {
protected:
    // The world owns the probe, so the reference is good only until its object is destroyed.
    ProbeAnimation& Probe() {
        engine::GameObject& object = world_->CreateObject("Probe");
        return object.AddComponent<ProbeAnimation>();
    }
    void Run(ProbeAnimation& probe, float time, bool endless) {
        probe.StartCoroutine(probe.Animate(time, endless));
    }
};

TEST_F(SimpleAnimationTest, ASingleRunRisesToOneThenEndsAfterItsRest) {
    ProbeAnimation& probe = Probe();
    // The rest is named for endless runs, yet a single run waits it out as well before reporting
    // its end.
    probe.endlessRestTime = 0.5f;
    Frames(1);
    Run(probe, 1.0f, false);
    Seconds(2.0);

    ASSERT_EQ(probe.starts.size(), 1u);
    ASSERT_FALSE(probe.steps.empty());
    // The step that passes the cycle's length may pass 1 slightly; the end is exactly 1.
    for (std::size_t i = 1; i + 1 < probe.steps.size(); ++i) {
        EXPECT_GE(probe.steps[i].value, probe.steps[i - 1].value);
        EXPECT_EQ(probe.steps[i].loop, 0);
    }
    EXPECT_EQ(probe.steps.back().value, 1.0f);
    ASSERT_EQ(probe.ends.size(), 1u);
    // The end can only fall on a frame, so it may come up to one frame away from the exact half
    // second.
    EXPECT_NEAR(probe.ends[0] - probe.steps.back().time, 0.5, kFrame + 1e-6);
}

// A rest follows a cycle whose index is a multiple of cyclesBetweenTimeOut, counting from 0. With
// 3 that means after cycles 0 and 3, but not after 1 and 2. A value of 0 rests after every cycle.
TEST_F(SimpleAnimationTest, EndlessRunsRestAfterEveryCycleCountMultiple) {
    struct Case {
        int cyclesBetweenTimeOut;
        std::vector<bool> restAfter;  // after cycles 0, 1, 2, 3
    };
    const Case cases[] = {
        {0, {true, true, true, true}},
        {2, {true, false, true, false}},
        {3, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        ProbeAnimation& probe = Probe();
        probe.cyclesBetweenTimeOut = c.cyclesBetweenTimeOut;
        probe.endlessRestTime = 1.0f;
        Run(probe, 0.25f, true);
        // Enough for the slowest row: a cycle and its rest take about 1.25 seconds, so five need
        // some 6.25.
        Seconds(8.0);
        EXPECT_TRUE(probe.ends.empty());

        // A cycle's first step comes one frame after the previous one's end, or a rest later.
        std::vector<double> firstOf;
        for (const auto& step : probe.steps) {
            // The list's size is the next loop number awaited, so just the first step of each loop
            // is stored, at that loop's index.
            if (static_cast<int>(firstOf.size()) == step.loop) firstOf.push_back(step.time);
        }
        const auto ends = probe.CycleEnds();
        // One cycle more than is checked must be complete, because the gap after the last one
        // reads the first step of the cycle that follows.
        ASSERT_GE(ends.size(), c.restAfter.size() + 1);
        for (std::size_t loop = 0; loop < c.restAfter.size(); ++loop) {
            EXPECT_EQ(ends[loop].value, 1.0f);
            const double gap = firstOf[loop + 1] - ends[loop].time;
            // Half a second lies between the two possible gaps, about one frame without a rest and
            // over a second with one.
            EXPECT_EQ(gap > 0.5, c.restAfter[loop])
                << "every " << c.cyclesBetweenTimeOut << ", after cycle " << loop;
        }
        world_->Destroy(probe.gameObject());
        Frames(1);
    }
}

TEST_F(SimpleAnimationTest, ADelayShowsTheStartThenWaits) {
    ProbeAnimation& probe = Probe();
    probe.startAnimationDelay = 0.5f;
    Frames(1);
    const double started = Now();
    Run(probe, 1.0f, false);
    Seconds(0.25);
    // Halfway through the delay the starting value has been shown once and nothing has moved
    // since.
    ASSERT_EQ(probe.steps.size(), 1u);
    EXPECT_EQ(probe.steps[0].value, 0.0f);
    // This brings the total to 0.75 seconds, a quarter of a second past the delay.
    Seconds(0.5);
    ASSERT_GT(probe.steps.size(), 1u);
    EXPECT_GE(probe.steps[1].time - started, 0.5 - 1e-6);
}

TEST_F(SimpleAnimationTest, ACustomCurveReplacesTheEasingToItsEnd) {
    ProbeAnimation& probe = Probe();
    probe.useCustomCurve = true;
    probe.animFunction = EasingFunctions::QuadraticEaseIn;
    // The last key ends at 0.4, so a run that still used the easing set above would finish at 1
    // and fail.
    probe.animCurve.keys = {{0.0f, 0.0f, 0.0f, 0.8f}, {1.0f, 0.4f, 0.0f, 0.0f}};
    Run(probe, 0.5f, false);
    Seconds(1.0);
    ASSERT_FALSE(probe.steps.empty());
    EXPECT_FLOAT_EQ(probe.steps.back().value, 0.4f);
    for (const auto& step : probe.steps) EXPECT_LE(step.value, 0.4f + 1e-6f);
}

// With a length of zero, progress cannot be taken as time over length; each step must be finite
// and already at the end value of 1.
TEST_F(SimpleAnimationTest, ACycleOfNoLengthShowsItsEndAtOnce) {
    ProbeAnimation& probe = Probe();
    Frames(1);
    Run(probe, 0.0f, false);
    Frames(3);
    ASSERT_FALSE(probe.steps.empty());
    for (const auto& step : probe.steps) {
        EXPECT_TRUE(std::isfinite(step.value));
        EXPECT_EQ(step.value, 1.0f);
    }
    EXPECT_EQ(probe.ends.size(), 1u);
}

TEST_F(SimpleAnimationTest, StoppingOrDeactivatingCutsTheRunAndEndsIt) {
    for (const bool deactivate : {false, true}) {
        ProbeAnimation& probe = Probe();
        Run(probe, 1.0f, true);
        Seconds(0.5);
        if (deactivate) {
            probe.gameObject().SetActive(false);
        } else {
            probe.StopAnimation(0.25f);
            // Stopping shows the given value at once as one last step; deactivating is not
            // expected to show one.
            EXPECT_EQ(probe.steps.back().value, 0.25f);
        }
        const std::size_t stepsWhenCut = probe.steps.size();
        Seconds(1.0);
        // The run was endless, so an unchanged count a second later proves that it was really cut.
        EXPECT_EQ(probe.steps.size(), stepsWhenCut);
        EXPECT_EQ(probe.ends.size(), 1u) << (deactivate ? "deactivated" : "stopped");
    }
}

}  // namespace
}  // namespace game::testing
