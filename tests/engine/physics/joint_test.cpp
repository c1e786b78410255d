/*
 * Checks that hinge and cone-twist joints hold two bodies together, stop them at their limits,
 * break when overloaded and outlast a switch to kinematic. The joint tests build an anchor and a
 * limb, step once at rest, then push or spin the limb and measure it as they step on. Where cases
 * share a world, the pair is destroyed and a step run before the next is built on the same spot.
 * One test instead drops a chain of parented bodies under gravity.
 */
#include <gtest/gtest.h>

#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// A fixed anchor block with a limb hanging from it along x; the limb's joint ties it to the
// anchor at the limb's near end.
class JointTest : public PhysicsTest {
protected:
    Rigidbody* anchor = nullptr;
    Rigidbody* limb = nullptr;

    template <class J>
    J& Limb() {
        // Gravity and angular drag are off, so that neither adds to nor wears down the spin a test
        // gives.
        physics.SetGravity(Vector3(0.0f));
        anchor = &Body("anchor", {0.0f, 5.0f, 0.0f}, true);
        limb = &Body<CapsuleCollider>("limb", {1.5f, 5.0f, 0.0f});
        limb->gameObject().GetComponent<CapsuleCollider>()->SetDirection(CapsuleDirection::X);
        limb->SetAngularDrag(0.0f);
        J& joint = limb->gameObject().AddComponent<J>();
        // In the limb's own space: from its centre at x = 1.5 this puts the joint at (0.5, 5, 0),
        // the point AnchorGap measures to.
        joint.SetAnchor({-1.0f, 0.0f, 0.0f});
        joint.SetConnectedBody(anchor);
        return joint;
    }
    // The limb's turn from its rest pose about a world axis, in degrees, signed.
    float TurnAbout(const Vector3& axis) const {
        const Quaternion q = limb->rotation();
        const Vector3 v(q.x, q.y, q.z);
        // Keeps the part of the rotation that is about the axis, which must have unit length. A
        // pure 30 degree turn gives 0.259 here and w = 0.966, and twice their atan2 is 30 again.
        // The limb is built unrotated, so its rotation is its turn from rest.
        const float along = glm::dot(v, axis);
        return glm::degrees(2.0f * std::atan2(along, q.w));
    }
    float AnchorGap() const {
        const Vector3 end = limb->position() + limb->rotation() * Vector3(-1.0f, 0.0f, 0.0f);
        return math::Distance(end, Vector3(0.5f, 5.0f, 0.0f));
    }
};

TEST_F(JointTest, AHingeTurnsAboutItsAxisOnlyAndStopsAtItsLimits) {
    struct Case {
        float spin;  // radians per second given about the hinge axis
        float stop;  // the limit it must come to, in the turn about world y
    };
    for (const Case& c : {Case{3.0f, 30.0f}, Case{-3.0f, -10.0f}}) {
        SCOPED_TRACE(c.spin);
        HingeJoint& hinge = Limb<HingeJoint>();
        hinge.SetAxis({0.0f, 1.0f, 0.0f});
        hinge.SetLimits(-10.0f, 30.0f);
        Frames(1);
        // The 0.5 on x and z is what the hinge has to hold back: left free, it would add up to
        // some 57 degrees over the 100 steps, against the 1 degree allowed.
        limb->SetAngularVelocity({0.5f, c.spin, 0.5f});
        float furthest = 0.0f;
        float offAxis = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            const float turn = TurnAbout(math::kUp);
            // Compares sizes but keeps the sign, so a rebound larger than the first stop would
            // replace it and fail the check.
            if (std::abs(turn) > std::abs(furthest)) furthest = turn;
            offAxis = std::max(offAxis, std::abs(TurnAbout(math::kRight)));
            EXPECT_LT(AnchorGap(), 0.02f);
        }
        EXPECT_NEAR(furthest, c.stop, 3.0f);
        EXPECT_LT(offAxis, 1.0f);
        world.Destroy(anchor->gameObject());
        world.Destroy(limb->gameObject());
        Frames(1);
    }
}

TEST_F(JointTest, AConeTwistJointHoldsTwistAndSwingWithinItsLimits) {
    struct Case {
        const char* name;
        Vector3 spin;
        Vector3 axis;  // the world axis the limit is about
        float limit;
    };
    const Case cases[] = {
        {"twist", {4.0f, 0.0f, 0.0f}, math::kRight, 20.0f},
        {"swing about the swing axis", {0.0f, 4.0f, 0.0f}, math::kUp, 35.0f},
        {"swing about the third axis", {0.0f, 0.0f, 4.0f}, math::kForward, 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConeTwistJoint& joint = Limb<ConeTwistJoint>();
        joint.SetTwistLimits(-20.0f, 20.0f);
        joint.SetSwingLimits(35.0f, 15.0f);
        Frames(1);
        limb->SetAngularVelocity(c.spin);
        float widest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            widest = std::max(widest, std::abs(TurnAbout(c.axis)));
        }
        // The lower bound proves that the limb got to its limit; a joint locked stiff would pass
        // the upper one alone. For the twist case the window is 16 to 24 degrees.
        EXPECT_GT(widest, c.limit * 0.8f);
        EXPECT_LT(widest, c.limit + 4.0f);
        EXPECT_LT(AnchorGap(), 0.02f);
        world.Destroy(anchor->gameObject());
        world.Destroy(limb->gameObject());
        Frames(1);
    }
}

TEST_F(JointTest, AJointWithNoBreakForceBreaksAtOnceAndLetsGo) {
    HingeJoint& hinge = Limb<HingeJoint>();
    const Handle<HingeJoint> handle(hinge);
    Frames(1);
    hinge.SetBreakForce(0.0f);
    limb->SetVelocity({0.0f, -2.0f, 0.0f});
    Frames(25);
    // Asked through the handle, since the reference may not be used once the joint is gone.
    EXPECT_FALSE(handle);
    // In 25 steps of 0.02 s at speed 2 the limb drops by 1, to y = 4. Being held for a single step
    // would cost 0.04, four times the tolerance.
    EXPECT_NEAR(limb->position().y, 5.0f - 2.0f * 25.0f * kStep, 0.01f);
}

TEST_F(JointTest, SwitchingBodiesToKinematicAndBackKeepsTheRestPose) {
    ConeTwistJoint& joint = Limb<ConeTwistJoint>();
    joint.SetTwistLimits(-5.0f, 5.0f);
    Frames(1);
    limb->SetIsKinematic(true);
    limb->transform().SetRotation(math::Euler(0.0f, 0.0f, 3.0f));
    Frames(2);
    limb->SetIsKinematic(false);
    limb->SetAngularVelocity({6.0f, 0.0f, 0.0f});
    float widest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(TurnAbout(math::kRight)));
    }
    // Without a limit, 6 radians per second for one second would be about 344 degrees, so staying
    // below 8 shows that the twist limit still acts after the switch.
    EXPECT_LT(widest, 5.0f + 3.0f);
}

using RagdollTest = PhysicsTest;

// Bodies that are children of each other, as the bones of an armature are, each written back
// after its parent.
TEST_F(RagdollTest, AChainOfChildBodiesFallsAndComesToRestOnTheFloor) {
    Floor();
    std::vector<Rigidbody*> bones;
    Transform* parent = nullptr;
    for (int i = 0; i < 6; ++i) {
        GameObject& bone = world.CreateObject("bone", parent);
        bone.transform().SetLocalPosition(parent ? Vector3(0.6f, 0.0f, 0.0f) : Vector3(0, 3, 0));
        auto& capsule = bone.AddComponent<CapsuleCollider>();
        capsule.SetDirection(CapsuleDirection::X);
        capsule.SetRadius(0.1f);
        capsule.SetHeight(0.5f);
        Rigidbody& body = bone.AddComponent<Rigidbody>();
        if (parent != nullptr) {
            auto& joint = bone.AddComponent<ConeTwistJoint>();
            // Bones are 0.6 apart along x, so this is midway between the bone and its parent.
            joint.SetAnchor({-0.3f, 0.0f, 0.0f});
            joint.SetConnectedBody(parent->gameObject().GetComponent<Rigidbody>());
        }
        bones.push_back(&body);
        parent = &bone.transform();
    }
    Frames(300);
    for (Rigidbody* bone : bones) {
        // A capsule lying flat has its centre one radius, 0.1, above the floor.
        EXPECT_NEAR(bone->transform().position().y, 0.1f, 0.05f);
        // Were a child written back before its parent, the parent's later move would carry it off
        // its body's position.
        EXPECT_NEAR(math::Distance(bone->transform().position(), bone->position()), 0.0f, 0.01f);
        EXPECT_LT(math::Magnitude(bone->velocity()), 0.05f);
    }
}

TEST_F(JointTest, UnevenTwistLimitsStopEachWayAtTheirOwnAngle) {
    struct Case {
        float spin;
        float stop;
    };
    for (const Case& c : {Case{5.0f, 40.0f}, Case{-5.0f, -10.0f}}) {
        SCOPED_TRACE(c.spin);
        ConeTwistJoint& joint = Limb<ConeTwistJoint>();
        // A symmetric range of the same width would stop at 25 degrees both ways and fail both
        // cases.
        joint.SetTwistLimits(-10.0f, 40.0f);
        Frames(1);
        limb->SetAngularVelocity({c.spin, 0.0f, 0.0f});
        // The extreme on the side it was spun towards; it may bounce back off the limit.
        float furthest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            const float turn = TurnAbout(math::kRight);
            furthest = c.spin > 0.0f ? std::max(furthest, turn) : std::min(furthest, turn);
        }
        EXPECT_NEAR(furthest, c.stop, 4.0f);
        world.Destroy(anchor->gameObject());
        world.Destroy(limb->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace engine::testing
