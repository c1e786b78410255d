/*
 * Checks how UiAnimation drives an element's scale, alpha, position, rotation and button lock in
 * simulated time. The fixture builds the element inactive; a test fills in the animation's fields,
 * calls Activate and reads the results back from the components. Runs are mostly begun with
 * StartAnimation, but one test lets activation begin them and another feeds in phases directly.
 * The waits fit a run of one second followed by the rest time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "anim_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_animation.h"

namespace game::testing {
namespace {

class UiAnimationTest : public AnimTest {
protected:
    // An element with a rect, a canvas group and a button, animated by an inactive animation
    // that the test sets up and then switches on with Activate.
    UiAnimationTest()
        : object_(InactiveObject("Element")),
          rect_(object_.AddComponent<engine::ui::RectTransform>()),
          group_(object_.AddComponent<engine::ui::CanvasGroup>()),
          button_(object_.AddComponent<engine::ui::Button>()),
          anim_(object_.AddComponent<UiAnimation>()) {
        // Start values other than 0 and 1 show that the animation works relative to them: an
        // offset of 50 must end at 20 + 50 = 70, and a factor of 1.5 at 2 × 1.5 = 3.
        rect_.SetAnchoredPosition({10.0f, 20.0f});
        object_.transform().SetLocalScale(engine::Vector3{2.0f});
        anim_.rectTransform.Bind(object_);
        anim_.canvasGroup.Bind(object_);
        // With no rest, a run is over once its value reaches the end; tests that need a pause set
        // their own.
        anim_.endlessRestTime = 0.0f;
    }
    // Call this after the fields are set, because with isAnimatingOnStart the run begins with this
    // switch.
    void Activate() { object_.SetActive(true); }
    float Scale() const { return object_.transform().localScale().x; }

    // Must stay the first member: members are initialized in declaration order, and the components
    // below are added to this object.
    engine::GameObject& object_;
    engine::ui::RectTransform& rect_;
    engine::ui::CanvasGroup& group_;
    engine::ui::Button& button_;
    UiAnimation& anim_;
};

TEST_F(UiAnimationTest, ABackEaseOutScaleOvershootsWhileItsFadeStaysInBounds) {
    anim_.animFunction = EasingFunctions::BackEaseOut;
    anim_.startAnimatingIsOneWay = true;
    anim_.isScaleAnimation = anim_.isFadeAnimation = true;
    anim_.minScale = 0.5f;
    anim_.maxScale = 1.0f;
    anim_.minFade = 0.2f;
    anim_.maxFade = 0.8f;
    Activate();
    anim_.StartAnimation(0.0f);
    float largestScale = 0.0f;
    float lowestAlpha = 1.0f;
    float highestAlpha = 0.0f;
    // 90 frames of 1/60 second make 1.5 seconds, past the end of the run. Each frame is sampled
    // because the overshoot happens midway and the final value alone would not show it.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        largestScale = std::max(largestScale, Scale());
        lowestAlpha = std::min(lowestAlpha, group_.alpha);
        highestAlpha = std::max(highestAlpha, group_.alpha);
    }
    EXPECT_GT(largestScale, 2.0f * 1.0f + 0.1f);  // initial scale 2 × maxScale, overshot
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_GE(lowestAlpha, 0.2f);
    EXPECT_LE(highestAlpha, 0.8f);
    EXPECT_FLOAT_EQ(group_.alpha, 0.8f);
}

// Without either flag cycle 0 runs backwards, so alpha ends at 0 and cycle 1 brings it back to 1.
// Invert swaps the two directions, and one-way gives both cycles the same one.
TEST_F(UiAnimationTest, EvenCyclesRunBackwardsUnlessOneWayOrInverted) {
    struct Case {
        bool oneWay;
        bool invert;
        float alphaAfterCycle0;
        float alphaAfterCycle1;
    };
    const Case cases[] = {
        {false, false, 0.0f, 1.0f},
        {false, true, 1.0f, 0.0f},
        {true, false, 1.0f, 1.0f},
        {true, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        anim_.isFadeAnimation = true;
        anim_.startAnimatingIsOneWay = c.oneWay;
        anim_.startAnimatingInvert = c.invert;
        anim_.startAnimatingIsEndless = true;
        // The rest holds the value still so it can be read. Cycle 0 runs from 0 to 1 s and rests
        // until 2 s, cycle 1 runs from 2 to 3 s and rests until 4 s; the checks fall at 1.5 and
        // 3.5 s.
        anim_.endlessRestTime = 1.0f;
        Activate();
        anim_.StartAnimation(0.0f);
        Seconds(1.5);  // cycle 0 is over, resting
        EXPECT_FLOAT_EQ(group_.alpha, c.alphaAfterCycle0) << c.oneWay << c.invert;
        Seconds(2.0);  // cycle 1 is over, resting
        EXPECT_FLOAT_EQ(group_.alpha, c.alphaAfterCycle1) << c.oneWay << c.invert;
        // The element is shared by the cases, so it is switched off here to make the next Activate
        // a real change of state.
        object_.SetActive(false);
    }
}

TEST_F(UiAnimationTest, OffsetAndRotationReachTheirTargetsAndResetRestores) {
    anim_.startAnimatingIsOneWay = true;
    anim_.isOffsetAnimation = anim_.isOffsetRotation = anim_.isScaleAnimation = true;
    anim_.anchoredOffset = {0.0f, 50.0f};
    anim_.rotationOffset = {0.0f, 0.0f, 30.0f};
    anim_.minScale = 1.0f;
    anim_.maxScale = 1.5f;
    Activate();
    anim_.StartAnimation(0.0f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(rect_.anchoredPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(rect_.anchoredPosition().y, 70.0f);
    EXPECT_NEAR(object_.transform().eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Scale(), 3.0f);

    // Reset has to bring back the pose from before the run, with the scale at 2, not 1.
    anim_.Reset();
    EXPECT_FLOAT_EQ(rect_.anchoredPosition().y, 20.0f);
    EXPECT_NEAR(object_.transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

// The sides follow a pattern of four cycles: -20, 20, 20, -20, and then again from the start.
// Euler angles are read back as positive values, so -20 appears as 340.
TEST_F(UiAnimationTest, TwoPhaseRotationSwingsToTheOtherSideEveryOtherPair) {
    anim_.startAnimatingIsOneWay = true;
    anim_.isOffsetRotation = true;
    anim_.twoPhaseRotation = true;
    anim_.rotationOffset = {0.0f, 0.0f, 20.0f};
    Activate();
    // The rotation at the end of a cycle (value 1) for each cycle number.
    const float expected[] = {340.0f, 20.0f, 20.0f, 340.0f, 340.0f, 20.0f};
    for (int loop = 0; loop < 6; ++loop) {
        // The phase and cycle number are given directly, so no run is started and no time has to
        // pass.
        anim_.SetParameter(1.0f, loop);
        EXPECT_NEAR(object_.transform().eulerAngles().z, expected[loop], 1e-3f) << loop;
    }
}

TEST_F(UiAnimationTest, TheButtonIsLockedFromTheStartOfARunToItsEnd) {
    anim_.isDisableButton = true;
    anim_.endlessRestTime = 0.5f;
    Activate();
    EXPECT_TRUE(button_.enabled());
    anim_.StartAnimation(0.0f);
    EXPECT_FALSE(button_.enabled());
    // 1.25 s lies in the rest between 1.0 and 1.5 s, and the next check at 1.75 s lies after it.
    // The lock therefore covers the rest too, even in a run that is not endless.
    Seconds(1.25);  // the value has reached its end; the rest goes on
    EXPECT_FALSE(button_.enabled());
    Seconds(0.5);
    EXPECT_TRUE(button_.enabled());
}

TEST_F(UiAnimationTest, AButtonLockedByACutRunIsLetGo) {
    anim_.isDisableButton = true;
    anim_.startAnimatingIsEndless = true;
    Activate();
    anim_.StartAnimation(0.0f);
    Seconds(0.5);
    EXPECT_FALSE(button_.enabled());
    // An endless run never reaches an end that would unlock the button, so the stop itself must do
    // it, before another frame passes.
    anim_.StopAnimation(0.0f);
    EXPECT_TRUE(button_.enabled());
}

TEST_F(UiAnimationTest, AnAnimationOnStartRunsEachTimeItIsEnabled) {
    anim_.isAnimatingOnStart = true;
    anim_.isFadeAnimation = true;
    anim_.startAnimatingIsOneWay = true;
    // A value away from both ends, so that an alpha near 0 after activation can only come from the
    // run.
    group_.alpha = 0.5f;
    Activate();
    // The run starts at once: phase 0, then its first step of one frame's time.
    EXPECT_NEAR(group_.alpha, 0.0f, 0.02f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(group_.alpha, 1.0f);
    // Alpha stands at 1 here, so falling back to about 0 proves that the second activation began a
    // new run.
    object_.SetActive(false);
    object_.SetActive(true);
    EXPECT_NEAR(group_.alpha, 0.0f, 0.02f);
}

}  // namespace
}  // namespace game::testing
