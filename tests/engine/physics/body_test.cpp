/*
 * Runs rigid bodies through the physics world and checks how they fall, rest, get pushed and
 * follow their transforms. The fixture makes the objects and bodies, and Frames moves the world on
 * by fixed steps of kStep. Values set on a body or transform take effect in the frames that
 * follow, so each test sets up, runs frames, then reads back. Where gravity would hide the effect
 * being measured, the test turns it off first.
 */
#include <gtest/gtest.h>

#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using BodyTest = PhysicsTest;

// The shape is a plain function pointer, so the table's lambdas cannot capture anything.
struct RestCase {
    const char* name;
    float restHeight;  // of the body's centre on a floor at 0
    void (*shape)(GameObject&);
};

// The rest height is that of the object, not of its collider: a box centred 1 below its object
// rests with the object at 0.5 + 1 = 1.5. A scale of 2 doubles the half height of 0.5 to 1.
const RestCase kRestCases[] = {
    {"box", 0.5f, [](GameObject& o) { o.AddComponent<BoxCollider>(); }},
    {"sphere", 0.5f, [](GameObject& o) { o.AddComponent<SphereCollider>(); }},
    {"capsule standing", 1.0f, [](GameObject& o) { o.AddComponent<CapsuleCollider>(); }},
    {"capsule lying", 0.5f,
     [](GameObject& o) { o.AddComponent<CapsuleCollider>().SetDirection(CapsuleDirection::X); }},
    {"box with offset centre", 1.5f,
     [](GameObject& o) {
         o.AddComponent<BoxCollider>().SetCenter({0.0f, -1.0f, 0.0f});
     }},
    {"box scaled twice", 1.0f,
     [](GameObject& o) {
         o.transform().SetLocalScale(Vector3(2.0f));
         o.AddComponent<BoxCollider>();
     }},
};

TEST_F(BodyTest, FallingBodiesComeToRestOnTheFloor) {
    Floor();
    for (const RestCase& c : kRestCases) {
        SCOPED_TRACE(c.name);
        GameObject& object = Object(c.name, {0.0f, 4.0f, 0.0f});
        c.shape(object);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        // Stops the standing capsule from toppling, which would change its rest height.
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        Frames(150);
        EXPECT_NEAR(object.transform().position().y, c.restHeight, 0.05f);
        EXPECT_LT(math::Magnitude(body.velocity()), 0.05f);
        // Clears the spot, as the next shape is dropped at the same place and would land on this
        // one.
        world.Destroy(object);
        Frames(1);
    }
}

TEST_F(BodyTest, BodiesRestOnAMeshFloor) {
    GameObject& ground = Object("ground", {0.0f, 0.0f, 0.0f});
    auto& mesh = ground.AddComponent<MeshCollider>();
    // Both triangles are wound so that their normals, by the right-hand rule, point up towards the
    // falling ball.
    ASSERT_TRUE(mesh.SetTriangles({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                  {0, 2, 1, 0, 3, 2}));
    GameObject& ball = Body<SphereCollider>("ball", {0.0f, 3.0f, 0.0f}).gameObject();
    Frames(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, MeshTrianglesAreCheckedBeforeTheyAreKept) {
    GameObject& ground = Object("ground", {});
    auto& mesh = ground.AddComponent<MeshCollider>();
    // Two indices cannot make a triangle.
    const auto unfinished = mesh.SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1});
    ASSERT_FALSE(unfinished);
    EXPECT_NE(unfinished.error().find("whole triangles"), std::string::npos);
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    const auto outside = mesh.SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3});
    ASSERT_FALSE(outside);
    EXPECT_NE(outside.error().find("index 3"), std::string::npos);
    // Neither refused call may leave part of its data behind.
    EXPECT_TRUE(mesh.indices().empty());
}

TEST_F(BodyTest, AKinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Floor();
    Rigidbody& pusher = Body("pusher", {-3.0f, 0.5f, 0.0f}, true);
    Rigidbody& crate = Body("crate", {0.0f, 0.5f, 0.0f});
    Frames(5);
    for (int i = 0; i < 100; ++i) {
        // Moving 0.05 a frame is a speed of 2.5 units a second, which the body has to pass on to
        // what it touches rather than jump into it.
        pusher.transform().SetPosition({-3.0f + 0.05f * static_cast<float>(i), 0.5f, 0.0f});
        Frames(1);
    }
    // The last move has i = 99: -3 + 0.05 * 99 = 1.95.
    EXPECT_NEAR(pusher.position().x, 1.95f, 1e-5f);
    // With both boxes 1 wide, crates in flush contact would be centred at 1.95 + 0.5 + 0.5 = 2.95;
    // the bound leaves room for overlap.
    EXPECT_GT(crate.transform().position().x, 2.3f);  // kept ahead of the pusher's face
    EXPECT_NEAR(crate.transform().position().z, 0.0f, 0.2f);
}

TEST_F(BodyTest, ImpulsesChangeVelocityByOverMassAndForcesActOverOneStep) {
    physics.SetGravity(Vector3(0.0f));
    Rigidbody& body = Body("body", {});
    body.SetMass(2.0f);
    body.SetAngularDrag(0.0f);
    // An impulse is divided by the mass alone: 4 / 2 = 2, whatever the step length.
    body.AddImpulse({4.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
    body.AddForce({0.0f, 0.0f, 100.0f});
    Frames(1);
    // A force also counts the time it acts: 100 / 2 * 0.02 = 1.
    EXPECT_NEAR(body.velocity().z, 100.0f / 2.0f * kStep, 1e-4f);
    Frames(1);  // a force lasts one step only
    EXPECT_NEAR(body.velocity().z, 100.0f / 2.0f * kStep, 1e-4f);
}

TEST_F(BodyTest, FrozenAxesAndSwitchedOffGravityHoldTheBody) {
    Rigidbody& floating = Body("floating", {0.0f, 2.0f, 0.0f});
    floating.SetUseGravity(false);
    // Gravity stays on for this body, so its frozen height has to hold against both gravity and
    // the upward speed given below.
    Rigidbody& rail = Body("rail", {5.0f, 2.0f, 0.0f});
    rail.SetConstraints(RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezeRotation);
    rail.SetVelocity({1.0f, 3.0f, 0.0f});
    rail.SetAngularVelocity({0.0f, 0.0f, 2.0f});
    Frames(50);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(rail.transform().position().y, 2.0f);
    // The free axis still moves: 50 steps of 0.02 at speed 1 carry it from 5 to 6.
    EXPECT_NEAR(rail.position().x, 6.0f, 1e-4f);
    EXPECT_LT(math::Angle(rail.transform().rotation(), Quaternion(1, 0, 0, 0)), 0.01f);
}

TEST_F(BodyTest, DragSlowsABodyAsItsFormulaSays) {
    physics.SetGravity(Vector3(0.0f));
    Rigidbody& body = Body("body", {});
    body.SetDrag(2.0f);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    Frames(10);
    // Each step divides the speed by 1 + 2 * 0.02 = 1.04, so ten steps leave 10 / 1.04^10, about
    // 6.76. Dividing slows a body without ever turning it round, however strong the drag.
    const float expected = 10.0f * std::pow(1.0f / (1.0f + 2.0f * kStep), 10.0f);
    EXPECT_NEAR(body.velocity().x, expected, 0.01f);
}

TEST_F(BodyTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
    Floor();
    Rigidbody& body = Body("body", {0.0f, 0.5f, 0.0f});
    Frames(20);
    // The simulation normally writes this transform, so a change from outside must be noticed and
    // taken over before the next step overwrites it.
    body.transform().SetPosition({7.0f, 0.5f, 3.0f});
    Frames(1);
    EXPECT_NEAR(body.position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(body.position().z, 3.0f, 1e-3f);
}

TEST_F(BodyTest, TheTransformShowsTheBodyBetweenFixedSteps) {
    physics.SetGravity(Vector3(0.0f));
    Rigidbody& smooth = Body("smooth", {0.0f, 0.0f, 0.0f});
    Rigidbody& stepped = Body("stepped", {0.0f, 5.0f, 0.0f});
    stepped.SetInterpolate(false);
    smooth.SetVelocity({1.0f, 0.0f, 0.0f});
    stepped.SetVelocity({1.0f, 0.0f, 0.0f});
    world.Step(kStep);         // one step: both at 0.02
    world.Step(kStep * 0.5f);  // no step; half way to the next one
    EXPECT_NEAR(smooth.position().x, 0.02f, 1e-5f);
    // The shown pose trails the simulated one by up to a step: it is blended between the last two,
    // here half way.
    EXPECT_NEAR(smooth.transform().position().x, 0.01f, 1e-5f);  // between 0 and 0.02
    EXPECT_NEAR(stepped.transform().position().x, 0.02f, 1e-5f);
    world.Step(kStep * 0.5f);  // the next step lands
    // A whole step has passed again, so the body has moved on to 0.04 while its transform has just
    // reached the previous pose.
    EXPECT_NEAR(smooth.transform().position().x, 0.02f, 1e-5f);
    EXPECT_NEAR(smooth.position().x, 0.04f, 1e-5f);
}

TEST_F(BodyTest, ABodyThatStopsBeingKinematicKeepsTheVelocityItWasGiven) {
    physics.SetGravity(Vector3(0.0f));
    Rigidbody& limb = Body("limb", {}, true);
    Frames(2);
    limb.SetIsKinematic(false);
    // The kinematic body stood still, so adding to its velocity gives 3. The switch to dynamic
    // must neither drop that value nor put it off.
    limb.SetVelocity(limb.velocity() + Vector3(0.0f, 0.0f, 3.0f));
    Frames(10);
    EXPECT_NEAR(limb.velocity().z, 3.0f, 1e-4f);
    // Ten steps at speed 3 make 3 * 10 * 0.02 = 0.6.
    EXPECT_NEAR(limb.position().z, 3.0f * 10.0f * kStep, 1e-3f);
}

TEST_F(BodyTest, BodiesMadeOrTakenAwayAfterTheFirstStepsAreSteppedOrLeftWhereTheyAre) {
    physics.SetGravity({0.0f, -10.0f, 0.0f});
    Floor();
    Rigidbody& early = Body("early", {-3.0f, 5.0f, 0.0f});
    Frames(3);
    // Added after the world has already stepped, so the simulation must pick up new bodies as it
    // runs.
    Rigidbody& late = Body("late", {3.0f, 5.0f, 0.0f});
    late.AddImpulse({1.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(late.velocity().x, 1.0f, 1e-5f);
    EXPECT_LT(late.velocity().y, 0.0f);
    // Fetched first, because the body may not be used once it is destroyed, while its object lives
    // on.
    GameObject& left = early.gameObject();
    world.Destroy(early);  // its box stays, as a static collider
    Frames(1);
    const float leftAt = left.transform().position().y;
    const float lateAt = late.transform().position().y;
    Frames(30);
    EXPECT_FLOAT_EQ(left.transform().position().y, leftAt);
    // 30 steps are 0.6 seconds, a fall of at least 0.5 * 10 * 0.36 = 1.8 from rest, well beyond
    // the 1 asked for.
    EXPECT_LT(late.transform().position().y, lateAt - 1.0f);
    // Casts down at x = -3, where the box left behind is above the floor, to show that queries
    // still find the collider without its body.
    const auto hit = physics.Raycast({-3.0f, 10.0f, 0.0f}, -math::kUp, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &left);
}

}  // namespace
}  // namespace engine::testing
