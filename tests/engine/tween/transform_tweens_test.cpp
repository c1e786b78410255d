/*
 * Samples tweens of transforms, colours and fill values while they run and again once they end.
 * The tests start a tween, step the world, which drives the value, and then read it back. The
 * fixture's frames last a quarter of a second, so a one-second tween is half done after two and
 * finished after four. Linear easing keeps the halfway values easy to work out by hand, while the
 * punch test takes finer frames to catch the extremes of the swing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::tween::testing {
namespace {

using TransformTweensTest = TweenTest;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Same rotation whatever the sign of the quaternion.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so a
    // tolerance of 1e-5 lets through an error of about half a degree.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// The parent at x = 10 keeps world and local space apart. A child at local zero starts at world
// (10, 0, 0), so the move to (12, 4, 0) passes (11, 2, 0) halfway, while the local move runs from
// 0 to 2 in z regardless of the parent.
TEST_F(TransformTweensTest, MovesAndScalesReachTheirValuesInTheirSpace) {
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    GameObject& child = world.CreateObject("child", &parent.transform());
    Transform& t = child.transform();
    struct Case {
        const char* name;
        // Plain function pointers suffice because the lambdas in the table capture nothing.
        Tween (*start)(Transform&);
        Vector3 (*read)(const Transform&);
        Vector3 half;
        Vector3 end;
    };
    const Case cases[] = {
        {"move", [](Transform& x) { return Move(x, Vector3(12.0f, 4.0f, 0.0f), 1.0f); },
         [](const Transform& x) { return x.position(); }, Vector3(11.0f, 2.0f, 0.0f),
         Vector3(12.0f, 4.0f, 0.0f)},
        {"local move", [](Transform& x) { return LocalMove(x, Vector3(0.0f, 0.0f, 2.0f), 1.0f); },
         [](const Transform& x) { return x.localPosition(); }, Vector3(0.0f, 0.0f, 1.0f),
         Vector3(0.0f, 0.0f, 2.0f)},
        {"scale", [](Transform& x) { return Scale(x, 3.0f, 1.0f); },
         [](const Transform& x) { return x.localScale(); }, Vector3(2.0f), Vector3(3.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one child, so its start values are put back here. The previous tween has
        // run its full second by now and no longer competes for the transform.
        t.SetLocalPosition(Vector3(0.0f));
        t.SetLocalScale(Vector3(1.0f));
        c.start(t).SetEase(Ease::Linear);
        Step(2);
        ExpectNear(c.read(t), c.half);
        Step(2);
        ExpectNear(c.read(t), c.end);
    }
}

TEST_F(TransformTweensTest, RotateModesTurnTheWayTheySay) {
    struct Case {
        const char* name;
        Vector3 degrees;
        RotateMode mode;
        bool relative;
        float halfAngle;  // about x, degrees, halfway
    };
    const Case cases[] = {
        {"fast to 270 goes back 90", Vector3(270.0f, 0.0f, 0.0f), RotateMode::Fast, false, -45.0f},
        {"beyond 360 goes forward 270", Vector3(270.0f, 0.0f, 0.0f), RotateMode::FastBeyond360,
         false, 135.0f},
        {"a relative full turn", Vector3(360.0f, 0.0f, 0.0f), RotateMode::FastBeyond360, true,
         180.0f},
        {"about its own axis", Vector3(-360.0f, 0.0f, 0.0f), RotateMode::LocalAxisAdd, false,
         -180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new, unrotated wheel for each case: starting from identity, the absolute, relative and
        // own-axis turns can all be checked against Euler(degrees) at the end.
        GameObject& wheel = world.CreateObject("wheel");
        Transform& t = wheel.transform();
        LocalRotate(t, c.degrees, 1.0f, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
        Step(2);
        // The halfway pose tells the modes apart, since 270 and -90 degrees end in the same
        // rotation. Fast takes the short way and stands at -45, FastBeyond360 goes the long way
        // and stands at 135.
        ExpectSameRotation(t.localRotation(), math::AngleAxis(c.halfAngle, math::kRight));
        Step(2);
        ExpectSameRotation(t.localRotation(), math::Euler(c.degrees));
        world.Destroy(wheel);
    }
}

// The rolling barrel: an endless linear turn about its own right axis, whatever way it faces.
TEST_F(TransformTweensTest, AnEndlessTurnAboutTheOwnAxisKeepsTurningSmoothly) {
    GameObject& barrel = world.CreateObject("barrel");
    Transform& t = barrel.transform();
    // Facing sideways makes the barrel's right axis differ from its parent's x axis, so a turn
    // about the wrong one would show.
    const Quaternion facing = math::Euler(0.0f, 90.0f, 0.0f);
    t.SetLocalRotation(facing);
    Tween roll = LocalRotate(t, Vector3(-360.0f, 0.0f, 0.0f), 1.0f, RotateMode::LocalAxisAdd)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1);
    for (int frame = 1; frame <= 9; ++frame) {
        Step();
        // Four frames make one loop: frame 3 stands at -270, frame 4 is back at 0, and frame 9,
        // the first of the third loop, is at -90.
        const float turned = -90.0f * static_cast<float>(frame % 4);
        // The turn is multiplied on the right so that it applies in the barrel's own axes; the
        // other order would turn it about the parent's.
        ExpectSameRotation(t.localRotation(), facing * math::AngleAxis(turned, math::kRight));
    }
    EXPECT_TRUE(roll.isActive());
}

TEST_F(TransformTweensTest, PunchesSwingAroundTheStartAndComeBackToIt) {
    struct Case {
        float elasticity;
        bool passesTheStart;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        GameObject& box = world.CreateObject("box");
        Transform& t = box.transform();
        t.SetLocalPosition(Vector3(1.0f, 1.0f, 1.0f));
        const Vector3 punch(0.0f, 2.0f, 0.0f);
        PunchPosition(t, punch, 1.0f, 4, c.elasticity).SetEase(Ease::Linear);
        float highest = 1.0f;
        float lowest = 1.0f;
        for (int frame = 0; frame < 64; ++frame) {
            // 64 steps of 1/64 second are exact in binary and add up to the full second, so the
            // last frame ends the punch.
            world.Step(1.0f / 64.0f);
            highest = std::max(highest, t.localPosition().y);
            lowest = std::min(lowest, t.localPosition().y);
            EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
        }
        // Starting at 1 with a punch of 2, the peak may come close to 3 but not pass it.
        EXPECT_GT(highest, 2.5f);
        EXPECT_LE(highest, 3.0f);
        // With elasticity 1 the box must swing below its start by more than 0.1; with 0 it must
        // stay above that mark.
        EXPECT_EQ(lowest < 0.9f, c.passesTheStart);
        ExpectNear(t.localPosition(), Vector3(1.0f, 1.0f, 1.0f));
        world.Destroy(box);
    }
}

TEST_F(TransformTweensTest, PunchScaleAndRotationEndWhereTheyBegan) {
    GameObject& box = world.CreateObject("box");
    Transform& t = box.transform();
    const Quaternion start = math::Euler(10.0f, 20.0f, 30.0f);
    t.SetLocalRotation(start);
    PunchScale(t, Vector3(0.5f), 0.5f);
    PunchRotation(t, Vector3(0.0f, 0.0f, 30.0f), 0.5f);
    Step();
    // Halfway through, the scale must be off its start, otherwise a punch that did nothing would
    // pass the checks below.
    EXPECT_NE(t.localScale(), Vector3(1.0f));
    Step();
    ExpectNear(t.localScale(), Vector3(1.0f));
    ExpectSameRotation(t.localRotation(), start);
}

TEST_F(TransformTweensTest, FadeChangesOnlyTheAlphaAndFillNeverLeavesZeroToOne) {
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    FadeTo([&] { return color; }, [&](const Color& c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    float fill = 0.5f;
    float highestFill = 0.0f;
    // OutBack runs past its target before settling, which is what puts the upper limit to the
    // test. OnUpdate records the highest fill seen, so a brief excess between the checks is caught
    // too.
    FillTo([&] { return fill; }, [&](float f) { fill = f; }, 1.0f, 1.0f)
        .SetEase(Ease::OutBack)
        .OnUpdate([&] { highestFill = std::max(highestFill, fill); });
    Step(2);
    EXPECT_EQ(color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_FLOAT_EQ(fill, 1.0f);  // the overshoot stops at full
    Step(2);
    EXPECT_FLOAT_EQ(color.a, 0.0f);
    EXPECT_FLOAT_EQ(highestFill, 1.0f);
}

}  // namespace
}  // namespace engine::tween::testing
