/*
 * Checks how a tween turns elapsed time into a value: loops, delay, time scale, relative and
 * reversed ends, the default ease, and its place in the frame between Update and LateUpdate.
 * Values are sampled after whole frames of a quarter second, so a linear tween of 1 s moves by a
 * quarter of its range per frame. Tables list total frame counts, and the loops step only the
 * difference from the previous sample.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::tween::testing {
namespace {

using LoopTest = TweenTest;

// Starts a tween in its first Update and notes the value in every LateUpdate.
class Animated : public Component {
public:
    float value = 0.0f;
    std::vector<float> seenLate;

protected:
    void Update() override {
        // Update runs in each frame, so without this flag a new tween would start every time and
        // compete for the same value.
        if (!started_) {
            // The lambdas hold this and no target is set, so the component has to outlive the
            // tween.
            To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
            started_ = true;
        }
    }
    void LateUpdate() override { seenLate.push_back(value); }

private:
    bool started_ = false;
};

TEST_F(LoopTest, ATweenStartedInUpdateMovesInItsFrameBeforeLateUpdate) {
    Animated& animated = world.CreateObject("animated").AddComponent<Animated>();
    Step(2);
    // The first entry is already 0.25, not 0: tweens advance after Update and before LateUpdate,
    // so late code sees this frame's value.
    EXPECT_EQ(animated.seenLate, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(LoopTest, LoopsPlayTheValueAsTheirTypeSays) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<std::pair<int, float>> valueAfterFrames;  // of a quarter second
        int framesToEnd;                                      // -1: never ends
    };
    // At frame 5, 1.25 s have passed, a quarter into the second loop: restart gives 0.25, yoyo
    // 0.75. Incremental adds the range of each finished loop, so frame 6 gives 1 + 0.5. The
    // endless yoyo at frame 45 is in loop 12, an even one, and so runs backward.
    const Case cases[] = {
        {"once", 1, LoopType::Restart, {{1, 0.25f}, {3, 0.75f}}, 4},
        {"restart twice", 2, LoopType::Restart, {{2, 0.5f}, {5, 0.25f}, {7, 0.75f}}, 8},
        {"yoyo twice", 2, LoopType::Yoyo, {{2, 0.5f}, {5, 0.75f}, {7, 0.25f}, {8, 0.0f}}, 8},
        {"incremental three times",
         3,
         LoopType::Incremental,
         {{2, 0.5f}, {6, 1.5f}, {10, 2.5f}, {12, 3.0f}},
         12},
        {"yoyo for ever", -1, LoopType::Yoyo, {{41, 0.25f}, {45, 0.75f}, {47, 0.25f}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        Tween tween = Linear(value, 1.0f, 1.0f).SetLoops(c.loops, c.type);
        int frame = 0;
        for (const auto& [frames, expected] : c.valueAfterFrames) {
            Step(frames - frame);
            frame = frames;
            EXPECT_FLOAT_EQ(value, expected) << "after " << frames << " frames";
            // A tween is inactive as soon as the frame that reaches its end is over, hence the
            // strict comparison.
            EXPECT_EQ(tween.isActive(), c.framesToEnd < 0 || frame < c.framesToEnd);
        }
        // Some cases stop sampling before the end and one has no end, while value lives only for
        // this iteration.
        tween.Kill();
    }
}

TEST_F(LoopTest, EachLoopEndsWithOnStepCompleteAndTheLastWithOnCompleteThenOnKill) {
    float value = 0.0f;
    Linear(value, 1.0f, 0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // Each loop takes two frames, so the fourth ends the tween and the fifth must add nothing. In
    // a frame that ends a loop, the update is noted before the step.
    Step(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "update", "step", "update", "update",
                                                 "step", "complete", "kill"}));
}

TEST_F(LoopTest, AStepOverManyLoopsCompletesEachOfThem) {
    float value = 0.0f;
    int steps = 0;
    Tween tween = Linear(value, 1.0f, 0.125f).SetLoops(5).OnStepComplete([&] { ++steps; });
    Step();  // two loops pass in one frame
    EXPECT_EQ(steps, 2);
    // The five loops last 0.625 s but 0.75 s have now passed: the last frame completes one loop,
    // not two.
    Step(2);
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(LoopTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f).SetDelay(0.5f);
    Step();
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 0.5f;  // moved by someone else while the tween waits
    // This frame uses up the delay exactly, so the start is read with no time left to move.
    Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(2);
    // Halfway from 0.5 to 1. A start read at creation would give 0.5 here.
    EXPECT_FLOAT_EQ(value, 0.75f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(LoopTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesRealTime) {
    struct Case {
        float timeScale;
        bool ignoreTimeScale;
        float duration;
        float afterOneRealSecond;
    };
    // The expected value is the elapsed time over the duration, with elapsed time multiplied by
    // the scale unless it is ignored. At scale 2 with a duration of 2 s, that is 2 / 2 = 1 when
    // scaled and 1 / 2 = 0.5 when not.
    const Case cases[] = {{1.0f, false, 1.0f, 1.0f}, {0.5f, false, 1.0f, 0.5f},
                          {0.0f, false, 1.0f, 0.0f}, {2.0f, false, 2.0f, 1.0f},
                          {0.5f, true, 1.0f, 1.0f},  {0.0f, true, 1.0f, 1.0f},
                          {2.0f, true, 2.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.timeScale << " unscaled " << c.ignoreTimeScale);
        world.time().SetTimeScale(c.timeScale);
        float value = 0.0f;
        Tween tween = Linear(value, 1.0f, c.duration).SetIgnoreTimeScale(c.ignoreTimeScale);
        Step(4);
        EXPECT_FLOAT_EQ(value, c.afterOneRealSecond);
        // At scale 0 the tween has not moved and would otherwise run on into the next case, whose
        // time scale differs.
        tween.Kill();
    }
}

TEST_F(LoopTest, RelativeEndsAddToTheStartAndFromPlaysTowardsTheCurrentValue) {
    struct Case {
        const char* name;
        bool relative;
        bool from;
        bool fromRelative;
        float atOnce;
        float atEnd;
    };
    // The value starts at 1 and the tween is given 2.
    const Case cases[] = {
        {"to", false, false, false, 1.0f, 2.0f},
        {"relative", true, false, false, 1.0f, 3.0f},
        {"from", false, true, false, 2.0f, 1.0f},
        {"from relative", false, true, true, 3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 1.0f;
        Tween tween = Linear(value, 2.0f, 1.0f).SetRelative(c.relative);
        if (c.from) tween.From(c.fromRelative);
        // Checked before any step: From writes its start value immediately, 2 or, when relative, 1
        // + 2 = 3.
        EXPECT_FLOAT_EQ(value, c.atOnce);
        Step(2);
        // A linear tween at half its time is at the mean of its ends, for example (3 + 1) / 2 = 2.
        EXPECT_FLOAT_EQ(value, (c.atOnce + c.atEnd) / 2.0f);
        Step(2);
        EXPECT_FLOAT_EQ(value, c.atEnd);
    }
}

TEST_F(LoopTest, TheDefaultEaseSlowsTheEnd) {
    float value = 0.0f;
    // Built with To and no SetEase so that the default applies; the result is 0.75, where a linear
    // tween would be at 0.5.
    To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(value, Evaluate(Ease::OutQuad, 0.5f));
}

}  // namespace
}  // namespace engine::tween::testing
