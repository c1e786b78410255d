#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/trigger_listener.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

struct Touches {
    int entered = 0;
    int exited = 0;
};

// Counts the trigger calls its object hears.
class TouchCount final : public Component, public TriggerListener {
public:
    explicit TouchCount(Touches& touches) : touches_(touches) {}
    void OnTriggerEnter(Collider&) override { ++touches_.entered; }
    void OnTriggerExit(Collider&) override { ++touches_.exited; }

private:
    Touches& touches_;
};

// Bodies that count the zones they enter and leave; no gravity, so they stay put.
class BroadphaseUpkeepTest : public PhysicsTest {
protected:
    void SetUp() override { physics.SetGravity(Vector3(0.0f)); }
    // The world's teardown still tells survivors who left, but the counts go before the world.
    void TearDown() override {
        for (TouchCount* count : world.FindObjectsOfType<TouchCount>(true))
            count->SetEnabled(false);
    }

    Rigidbody& Counted(const std::string& name, const Vector3& position, Touches& touches) {
        Rigidbody& body = Body(name, position, true);
        body.gameObject().AddComponent<TouchCount>(touches);
        return body;
    }
    // What a ray straight down onto the spot hits first, solid colliders only.
    Collider* Below(const Vector3& spot, LayerMask mask = LayerMask::Everything()) {
        const auto hit = physics.Raycast(spot + Vector3(0.0f, 5.0f, 0.0f), -math::kUp, 10.0f, mask,
                                         QueryTriggers::Ignore);
        return hit ? hit->collider : nullptr;
    }
};

// A level quit while everything in it is busy: bodies resting on the floor and on each other,
// a jointed pair, a runner inside pick-ups and many more pick-ups along the road, so the
// physics holds pairs, contacts, constraints and both of its trees as it goes. Run with the
// address sanitizer, this catches a teardown that frees something twice or reads it after.
TEST(BroadphaseTest, ALevelQuitWhileBodiesTouchAndTriggersOverlapLetsGoOfEverything) {
    Touches touches;
    auto level = std::make_unique<World>();
    level->EnsureSystem<PhysicsWorld>();
    GameObject& floor = level->CreateObject("floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({8.0f, 1.0f, 400.0f});
    std::vector<Rigidbody*> stack;
    for (int i = 0; i < 3; ++i) {
        GameObject& crate = level->CreateObject("crate " + std::to_string(i));
        crate.transform().SetPosition({2.0f, 0.5f + static_cast<float>(i), 0.0f});
        crate.AddComponent<BoxCollider>();
        stack.push_back(&crate.AddComponent<Rigidbody>());
    }
    stack[2]->gameObject().AddComponent<HingeJoint>().SetConnectedBody(stack[1]);
    for (int i = 0; i < 300; ++i) {
        GameObject& pickUp = level->CreateObject("pick-up");
        pickUp.transform().SetPosition(
            {static_cast<float>(i % 3) - 1.0f, 0.5f, 0.5f * static_cast<float>(i / 3)});
        auto& box = pickUp.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
    }
    GameObject& runner = level->CreateObject("runner");
    runner.transform().SetPosition({0.0f, 1.0f, 0.0f});
    runner.AddComponent<CapsuleCollider>();
    runner.AddComponent<Rigidbody>().SetIsKinematic(true);
    runner.AddComponent<TouchCount>(touches);
    for (int i = 0; i < 10; ++i) level->Step(kStep);
    ASSERT_GT(touches.entered, 0);
    EXPECT_LT(math::Magnitude(stack[0]->velocity()), 0.5f);  // resting, not yet asleep
    runner.GetComponent<TouchCount>()->SetEnabled(false);
    level.reset();
}

TEST_F(BroadphaseUpkeepTest, AStaticColliderMovedAfterItWasPlacedIsFoundOnlyWhereItNowStands) {
    struct Case {
        const char* name;
        int framesBefore;  // steps that see it where it was made
        bool byParent;     // moved with its parent rather than itself
        bool twice;        // moved halfway first, then the rest, between the same two steps
    };
    const Case cases[] = {
        {"before its first step", 0, false, false},
        {"after steps have seen it", 2, false, false},
        {"twice between two steps", 2, false, true},
        {"with its parent", 2, true, false},
    };
    std::vector<Touches> atOldSpot(std::size(cases));
    std::vector<Touches> atNewSpot(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const float z = 10.0f * static_cast<float>(i);
        const Vector3 oldSpot{0.0f, 0.0f, z};
        const Vector3 newSpot{10.0f, 0.0f, z};
        Counted("at old spot", oldSpot, atOldSpot[i]);
        Counted("at new spot", newSpot, atNewSpot[i]);
        GameObject& holder = Object("holder", oldSpot);
        GameObject& pickUp = Trigger("pick-up", oldSpot, {1.0f, 1.0f, 1.0f});
        pickUp.transform().SetParent(&holder.transform());
        auto& post = pickUp.AddComponent<BoxCollider>();  // solid, for the rays
        post.SetCenter({0.0f, 1.0f, 0.0f});
        Frames(c.framesBefore);
        Transform& moved = c.byParent ? holder.transform() : pickUp.transform();
        if (c.twice) {
            moved.SetPosition({5.0f, 0.0f, z});
            EXPECT_EQ(Below({5.0f, 0.0f, z}), &post);
        }
        moved.SetPosition(newSpot);
        EXPECT_EQ(Below(newSpot), &post);
        EXPECT_NE(Below(oldSpot), &post);
        Frames(1);
        EXPECT_EQ(atNewSpot[i].entered, 1);
        EXPECT_EQ(atOldSpot[i].entered, atOldSpot[i].exited);
        EXPECT_EQ(atOldSpot[i].entered, c.framesBefore > 0 ? 1 : 0);
        const std::vector<Collider*> atOld = physics.OverlapBox(
            oldSpot + Vector3(0.0f, 1.0f, 0.0f), {0.2f, 0.2f, 0.2f}, Quaternion{1, 0, 0, 0});
        EXPECT_EQ(std::find(atOld.begin(), atOld.end(), &post), atOld.end());
    }
}

TEST_F(BroadphaseUpkeepTest, ABodyThatDetectsNoCollisionsIsFoundAgainOnceItDoes) {
    struct Case {
        const char* name;
        bool falls;      // comes back as a falling ragdoll does
        bool gainsBall;  // gains a second collider while it detects nothing
        int layer;       // the layer it is moved to while it detects nothing
    };
    const Case cases[] = {
        {"detects collisions again", false, false, 0},
        {"falls as a ragdoll does", true, false, 0},
        {"gains a collider while off", false, true, 0},
        {"moves to another layer while off", false, false, 4},
    };
    std::vector<Touches> touches(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Vector3 spot{0.0f, 0.0f, 20.0f * static_cast<float>(i)};
        const Vector3 ballOffset{0.0f, 0.0f, 3.0f};
        Trigger("zone", spot, {8.0f, 8.0f, 12.0f});
        Rigidbody& bone = Counted("bone", spot, touches[i]);
        bone.SetDetectCollisions(false);
        // Animated as a fighter's bone: moved every frame, meeting nothing.
        for (int frame = 0; frame < 3; ++frame) {
            bone.transform().SetPosition(spot + Vector3(0.1f * static_cast<float>(frame), 0, 0));
            Frames(1);
        }
        if (c.gainsBall) bone.gameObject().AddComponent<SphereCollider>().SetCenter(ballOffset);
        bone.gameObject().SetLayer(c.layer);
        Frames(1);
        const LayerMask itsLayer = LayerMask::Of(c.layer);
        const Vector3 at = bone.transform().position();
        EXPECT_EQ(Below(at, itsLayer), nullptr);
        EXPECT_EQ(touches[i].entered, 0);
        if (c.falls) bone.SetIsKinematic(false);
        bone.SetDetectCollisions(true);
        for (const Vector3& part : {at, at + ballOffset}) {
            const Collider* found = Below(part, itsLayer);
            if (part != at && !c.gainsBall) {
                EXPECT_EQ(found, nullptr);
                continue;
            }
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->attachedRigidbody(), &bone);
        }
        Frames(1);
        EXPECT_EQ(touches[i].entered, c.gainsBall ? 2 : 1);  // each of its colliders enters
    }
}

TEST_F(BroadphaseUpkeepTest, CollidersMadeInTheFrameTheLayerMatrixChangesAreEachFoundOnce) {
    Touches touches;
    Counted("runner", {0.0f, 0.0f, 0.0f}, touches);
    Frames(1);
    std::vector<Collider*> posts;
    for (int i = 0; i < 40; ++i) {
        GameObject& post = Object("post", {2.0f * static_cast<float>(i), 0.0f, 0.0f});
        post.SetLayer(3);
        posts.push_back(&post.AddComponent<BoxCollider>());
        post.AddComponent<BoxCollider>().SetIsTrigger(true);
    }
    // Applied with the new colliders, which are taken out and put back before they settle.
    physics.layers().IgnoreLayerCollision(6, 7);
    Frames(1);
    EXPECT_EQ(touches.entered, 1);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Below({2.0f * static_cast<float>(i), 0.0f, 0.0f}, LayerMask::Of(3)),
                  posts[static_cast<size_t>(i)]);
    }
}

}  // namespace
}  // namespace engine::testing
