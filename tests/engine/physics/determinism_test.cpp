/*
 * Simulates one scene twice in the same process and requires the two traces of body transforms to
 * match byte for byte. Each run builds a world of its own, so no body or contact carries over from
 * the first run to the second. A trace is a flat list of floats, frame after frame, and the test
 * relies on that layout to pick out single frames.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// A pile of boxes and spheres, a jointed chain and a kinematic sweeper on a floor; returns
// every body's transform after each of 1000 frames of 1/60 s, as raw floats.
std::vector<float> RunScene() {
    World world;
    world.EnsureSystem<PhysicsWorld>();
    GameObject& floor = world.CreateObject("floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({30.0f, 1.0f, 30.0f});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        GameObject& piece = world.CreateObject("piece");
        piece.transform().SetPosition({0.3f * static_cast<float>(i % 3),
                                       0.6f + 1.1f * static_cast<float>(i),
                                       0.2f * static_cast<float>(i % 2)});
        piece.transform().SetEulerAngles({7.0f * static_cast<float>(i), 0.0f, 3.0f});
        if (i % 2 == 0) {
            piece.AddComponent<BoxCollider>();
        } else {
            piece.AddComponent<SphereCollider>();
        }
        // Pieces take slots 0 to 11 and the links 12 to 16; the impulses below count on the pieces
        // coming first.
        bodies.push_back(&piece.AddComponent<Rigidbody>());
    }
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject& link = world.CreateObject("link");
        link.transform().SetPosition({4.0f + 1.0f * static_cast<float>(i), 3.0f, 0.0f});
        link.AddComponent<CapsuleCollider>().SetDirection(CapsuleDirection::X);
        Rigidbody& body = link.AddComponent<Rigidbody>();
        // The first link is kinematic and gets no joint, so the rest of the chain hangs from it;
        // links 1 and 3 get hinges, 2 and 4 cone-twist joints.
        body.SetIsKinematic(i == 0);
        if (previous != nullptr) {
            Joint& joint = i % 2 == 0 ? static_cast<Joint&>(link.AddComponent<ConeTwistJoint>())
                                      : link.AddComponent<HingeJoint>();
            // Links stand 1 apart, so half a unit back along x is midway to the previous one.
            joint.SetAnchor({-0.5f, 0.0f, 0.0f});
            joint.SetConnectedBody(previous);
        }
        previous = &body;
        bodies.push_back(&body);
    }
    GameObject& sweeper = world.CreateObject("sweeper");
    sweeper.AddComponent<BoxCollider>().SetSize({0.5f, 1.0f, 6.0f});
    sweeper.AddComponent<Rigidbody>().SetIsKinematic(true);

    std::vector<float> trace;
    for (int frame = 0; frame < 1000; ++frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        sweeper.transform().SetPosition({-6.0f + 0.8f * t, 0.5f, 0.0f});
        // Fires at frames 0, 97, 194 and so on up to 970. As 97 leaves 1 when divided by 12, the
        // pushes go to pieces 0, 1, 2 up to 10 in turn.
        if (frame % 97 == 0)
            bodies[static_cast<size_t>(frame % 12)]->AddImpulse({0.0f, 3.0f, 1.0f});
        world.Step(1.0f / 60.0f);
        for (Rigidbody* body : bodies) {
            const Vector3 p = body->transform().position();
            const Quaternion q = body->transform().rotation();
            // Seven floats for each of 17 bodies make 119 a frame, the size by which the test sets
            // frame 0 against frame 999.
            trace.insert(trace.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
    }
    return trace;
}

TEST(DeterminismTest, TheSameSceneAndInputsGiveBitIdenticalTransformsOver1000Frames) {
    const std::vector<float> first = RunScene();
    const std::vector<float> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // Bytes are compared, not values, so even 0.0 against -0.0 counts as a difference.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The scene really moved: the sweeper pushed things about.
    EXPECT_NE(std::memcmp(first.data(), first.data() + first.size() - 119, 119 * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine::testing
