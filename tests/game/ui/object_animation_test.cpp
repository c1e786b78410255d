/*
 * Runs two animating components over simulated frames and reads back the transforms they move. The
 * fixture readies one object with a 2-unit vertical offset, and its tests play the animation,
 * reverse it, or feed it a value directly. The rotation test builds its own world and steps it by
 * hand.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "game/ui/anim_rotation.h"
#include "game/ui/object_animation.h"

namespace game::testing {
namespace {

class ObjectAnimationTest : public AnimTest {
protected:
    ObjectAnimationTest()
        : object_(InactiveObject("Coin")), anim_(object_.AddComponent<ObjectAnimation>()) {
        // The fields are filled in while the object is inactive, and activation comes last, so the
        // animation never runs half configured.
        object_.transform().SetPosition({1.0f, 0.0f, 5.0f});
        anim_.objectTransform.Bind(object_);
        anim_.isOffsetAnimation = true;
        anim_.offset = {0.0f, 2.0f, 0.0f};
        object_.SetActive(true);
    }
    float Height() const { return object_.transform().position().y; }

    // Must stay declared before anim_: members are initialised in this order, and anim_ is built
    // from object_.
    engine::GameObject& object_;
    ObjectAnimation& anim_;
};

TEST_F(ObjectAnimationTest, PlayComesBackFromTheOffsetAndPlayReverseGoesOut) {
    struct Case {
        bool reverse;
        float heightAtStart;
        float heightAtEnd;
    };
    // The order matters, since both cases share one object: Play ends at height 0, which is where
    // PlayReverse has to begin.
    for (const Case& c : {Case{false, 2.0f, 0.0f}, Case{true, 0.0f, 2.0f}}) {
        if (c.reverse) {
            anim_.PlayReverse();
        } else {
            anim_.Play();
        }
        // The first step is taken at once, one frame's time in.
        EXPECT_NEAR(Height(), c.heightAtStart, 0.05f) << c.reverse;
        Seconds(0.5);
        // Wide bounds only show that it is still under way, without fixing the easing curve.
        EXPECT_GT(Height(), 0.1f);
        EXPECT_LT(Height(), 1.9f);
        Seconds(1.0);
        EXPECT_FLOAT_EQ(Height(), c.heightAtEnd) << c.reverse;
        EXPECT_FLOAT_EQ(object_.transform().position().x, 1.0f);
    }
}

TEST_F(ObjectAnimationTest, ItsValuesAreClampedToTheSpan) {
    anim_.isScaleAnimation = true;
    anim_.minScale = 1.0f;
    anim_.maxScale = 2.0f;
    // -0.5 counts as 0, giving height 0 and scale 1; 1.5 counts as 1, giving height 2 and scale 2.
    for (const float overshoot : {-0.5f, 1.5f}) {
        anim_.SetParameter(overshoot, 1);
        const float expectedHeight = overshoot < 0.0f ? 0.0f : 2.0f;
        EXPECT_FLOAT_EQ(Height(), expectedHeight);
        EXPECT_FLOAT_EQ(object_.transform().localScale().x, overshoot < 0.0f ? 1.0f : 2.0f);
    }
}

TEST_F(ObjectAnimationTest, AnAnimationOnStartBeginsOnTheFirstFrame) {
    engine::GameObject& other = InactiveObject("Bobbing");
    auto& bobbing = other.AddComponent<ObjectAnimation>();
    bobbing.objectTransform.Bind(other);
    bobbing.isAnimatingOnStart = true;
    bobbing.startAnimatingIsEndless = true;
    bobbing.isOffsetAnimation = true;
    other.SetActive(true);
    Frames(1);
    EXPECT_NEAR(other.transform().position().y, 1.0f, 0.05f);  // cycle 0 runs down from the top
}

TEST(AnimRotationTest, SpinsAboutItsOwnAxesAtItsSpeed) {
    engine::World world;
    engine::GameObject& object = world.CreateObject("Spinner");
    object.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto& spinner = object.AddComponent<AnimRotation>();
    spinner.speed = 45.0f;
    spinner.axes = {1.0f, 0.0f, 0.0f};
    // 60 steps of 1/60 s at 45° per second add up to 45°.
    for (int frame = 0; frame < 60; ++frame) world.Step(1.0f / 60.0f);
    // 45° about the local x axis, which the roll of 90° has turned away from the world's.
    const engine::Quaternion rolled = engine::math::Euler(0.0f, 0.0f, 90.0f);
    const engine::Quaternion spun = engine::math::Euler(45.0f, 0.0f, 0.0f);
    EXPECT_LT(engine::math::Angle(object.transform().rotation(), rolled * spun), 0.05f);
    // The opposite product would be a spin about the world's x axis; the gap proves the check
    // above can tell the two apart.
    EXPECT_GT(engine::math::Angle(object.transform().rotation(), spun * rolled), 10.0f);
}

}  // namespace
}  // namespace game::testing
