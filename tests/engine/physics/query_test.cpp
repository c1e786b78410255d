/*
 * Checks what raycasts and box overlaps report, and how layers decide which bodies collide. Most
 * tests share three walls across the x axis and query them straight away, often without a step
 * after adding or moving something, so the physics must bring itself up to date when asked. The
 * layer tests at the end go through the layer table and then let a crate rest on or fall through a
 * floor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::UnorderedElementsAre;

// The walls are 0.5 thick, so a ray from the origin along x meets their faces at 1.75, 3.75 and
// 5.75. They reach 2 to either side in y and z, and several tests place their own objects beyond
// that, such as at y = 10 or z = 50, to keep the walls out of the way.
class QueryTest : public PhysicsTest {
protected:
    // Three walls across the x axis at x = 2 (layer 0), 4 (layer 3) and 6 (a trigger, layer 5).
    void SetUp() override {
        near = &Wall("near", 2.0f, 0, false);
        middle = &Wall("middle", 4.0f, 3, false);
        far = &Wall("far", 6.0f, 5, true);
    }
    Collider& Wall(const char* name, float x, int layer, bool trigger) {
        GameObject& wall = Object(name, {x, 0.0f, 0.0f});
        wall.SetLayer(layer);
        auto& box = wall.AddComponent<BoxCollider>();
        box.SetSize({0.5f, 4.0f, 4.0f});
        box.SetIsTrigger(trigger);
        return box;
    }
    Collider* near = nullptr;
    Collider* middle = nullptr;
    Collider* far = nullptr;
};

TEST_F(QueryTest, ARayStopsAtTheNearestColliderItsMaskAndTriggerRuleLetThrough) {
    struct Case {
        const char* name;
        LayerMask mask;
        QueryTriggers triggers;
        float maxDistance;
        Collider* expected;  // null: nothing is hit
        float distance;
    };
    const Case cases[] = {
        {"everything", LayerMask::Everything(), QueryTriggers::Collide, 100.0f, near, 1.75f},
        {"layer 3 only", LayerMask::Of(3), QueryTriggers::Collide, 100.0f, middle, 3.75f},
        {"all but 0 and 3", ~(LayerMask::Of(0) | LayerMask::Of(3)), QueryTriggers::Collide, 100.0f,
         far, 5.75f},
        {"triggers ignored", LayerMask::Of(5), QueryTriggers::Ignore, 100.0f, nullptr, 0.0f},
        {"too short", LayerMask::Everything(), QueryTriggers::Collide, 1.5f, nullptr, 0.0f},
        {"no layers", LayerMask::Nothing(), QueryTriggers::Collide, 100.0f, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 2, yet distances are expected in world units: 1.75 to the near
        // wall, not 0.875. The length must not stretch the reach either, or the case with 1.5
        // would hit.
        const auto hit = physics.Raycast({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, c.maxDistance,
                                         c.mask, c.triggers);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The ray leaves the origin along x, so the point's x equals the distance, and the normal
        // faces back towards the start.
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    }
}

TEST_F(QueryTest, ARayNamesTheColliderOfABodyWithSeveralShapes) {
    GameObject& dumbbell = Object("dumbbell", {0.0f, 10.0f, 0.0f});
    auto& left = dumbbell.AddComponent<SphereCollider>();
    left.SetCenter({-1.0f, 0.0f, 0.0f});
    auto& right = dumbbell.AddComponent<SphereCollider>();
    right.SetCenter({1.0f, 0.0f, 0.0f});
    Rigidbody& body = dumbbell.AddComponent<Rigidbody>();
    // Straight down onto the right ball, whose centre is at y = 10 and whose top is at 10.5. One
    // body holds both balls, so naming the body alone would not tell which was struck.
    const auto hit = physics.Raycast({1.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &right);
    EXPECT_EQ(hit->rigidbody, &body);
    EXPECT_NEAR(hit->point.y, 10.5f, 1e-3f);
}

TEST_F(QueryTest, ABoxOverlapFindsEachColliderOnceWithinItsMaskAndBuffer) {
    // All angles are zero, so the box stays in line with the axes and spans x from 1.9 to 6.1.
    // That reaches just into the near wall, which ends at 2.25, and the far one, which begins at
    // 5.75.
    const Quaternion turned = math::Euler(0.0f, 0.0f, 0.0f);
    EXPECT_THAT(physics.OverlapBox({4.0f, 0.0f, 0.0f}, {2.1f, 0.5f, 0.5f}, turned),
                UnorderedElementsAre(near, middle, far));
    // The middle wall is left out by its layer, the far one by being a trigger.
    EXPECT_THAT(physics.OverlapBox({4.0f, 0.0f, 0.0f}, {2.1f, 0.5f, 0.5f}, turned,
                                   ~LayerMask::Of(3), QueryTriggers::Ignore),
                UnorderedElementsAre(near));
    // A box turned a quarter about y reaches along z instead and misses the side walls.
    EXPECT_THAT(
        physics.OverlapBox({4.0f, 0.0f, 0.0f}, {2.1f, 0.5f, 0.1f}, math::Euler(0.0f, 90.0f, 0.0f)),
        UnorderedElementsAre(middle));
    std::array<Collider*, 2> buffer{};
    // Three colliders overlap but the buffer holds two: the count stops at its size, and no
    // collider is given twice.
    EXPECT_EQ(physics.OverlapBox({4.0f, 0.0f, 0.0f}, {2.1f, 0.5f, 0.5f}, turned, buffer), 2);
    EXPECT_NE(buffer[0], buffer[1]);
}

TEST_F(QueryTest, QueriesSeeCollidersAddedAndRemovedThisFrame) {
    GameObject& late = Object("late", {0.0f, 0.0f, 1.0f});
    auto& box = late.AddComponent<BoxCollider>();
    // No step has run since the box was added, so the query itself has to take it in.
    auto hit = physics.Raycast({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &box);
    world.Destroy(late);
    Frames(1);
    EXPECT_FALSE(physics.Raycast({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, 10.0f).has_value());
}

TEST_F(QueryTest, AStaticColliderMovedByItsTransformIsFoundWhereItNowStands) {
    near->transform().SetPosition({2.0f, 0.0f, 10.0f});
    const auto hit = physics.Raycast({0.0f, 0.0f, 10.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, near);
    // Goes through the wall's old place: were it still found there, it would be hit before the
    // middle wall.
    const auto behind = physics.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(behind.has_value());
    EXPECT_EQ(behind->collider, middle);
}

TEST_F(QueryTest, CollidersMovedTogetherAmongManyOthersAreEachFoundWhereTheyNowStand) {
    std::vector<Collider*> row;
    for (int i = 0; i < 30; ++i) {
        GameObject& post = Object("post", {static_cast<float>(i) * 2.0f, 0.0f, 50.0f});
        row.push_back(&post.AddComponent<BoxCollider>());
        world.CreateObject("scenery");  // moved ones lie between objects the physics never saw
    }
    Frames(1);
    // Moved in an order unlike their creation: the last, the first, every seventh.
    std::vector<int> moved{29, 0};
    // Adds 7, 14, 21 and 28, which makes six moved posts and leaves 24 in place.
    for (int i = 7; i < 29; i += 7) moved.push_back(i);
    for (int i : moved) {
        row[static_cast<size_t>(i)]->transform().SetPosition(
            {static_cast<float>(i) * 2.0f, 0.0f, 80.0f});
    }
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const bool wasMoved = std::find(moved.begin(), moved.end(), i) != moved.end();
        // No step lies between the moves and these rays. A moved post is looked for in the new row
        // and the others in the old one, so a mix-up between posts shows as the wrong collider.
        const auto hit = physics.Raycast(
            {static_cast<float>(i) * 2.0f, 5.0f, wasMoved ? 80.0f : 50.0f}, -math::kUp, 10.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, row[static_cast<size_t>(i)]);
    }
}

TEST_F(QueryTest, EachQueryOfAFrameSeesCollidersWhereverTheyWereLastMoved) {
    struct Case {
        const char* name;
        bool underParent;
        bool body;
        bool kinematic;
    };
    const Case cases[] = {
        {"a static collider", false, false, false},
        {"a static collider under a moved parent", true, false, false},
        {"a kinematic body", false, true, true},
        {"a dynamic body put somewhere", false, true, false},
        {"a dynamic body under a moved parent", true, true, false},
    };
    float z = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a strip of its own, from z = 30 to 70, as the objects of earlier cases
        // stay in the world.
        z += 10.0f;
        GameObject& parent = Object("parent", {0.0f, 0.0f, z});
        GameObject& object = world.CreateObject("moved", &parent.transform());
        object.AddComponent<BoxCollider>();
        if (c.body) {
            Rigidbody& body = object.AddComponent<Rigidbody>();
            body.SetIsKinematic(c.kinematic);
            // Otherwise a dynamic body would begin to fall during the step below, before it is
            // moved.
            body.SetUseGravity(false);
        }
        Frames(1);
        // Two moves in one frame, each followed by a query.
        for (const float x : {-3.0f, -6.0f}) {
            if (c.underParent) {
                parent.transform().SetPosition({x, 0.0f, z});
            } else {
                object.transform().SetPosition({x, 0.0f, z});
            }
            const auto hit = physics.Raycast({x, 5.0f, z}, {0.0f, -1.0f, 0.0f}, 10.0f);
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(hit->collider, object.GetComponent<BoxCollider>());
            // Looks at the spot just left: x = 0 after the move to -3, and -3 after the move to
            // -6.
            EXPECT_FALSE(physics.Raycast({x + 3.0f, 5.0f, z}, {0.0f, -1.0f, 0.0f}, 10.0f));
        }
    }
}

TEST_F(QueryTest, LayersHaveUniqueNamesAndASymmetricMatrix) {
    PhysicsLayers& layers = physics.layers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_TRUE(layers.SetName(8, "Player"));
    // Refused because layer 8 already has the name; the next is refused because layers run from 0
    // to 31.
    EXPECT_FALSE(layers.SetName(9, "Player"));
    EXPECT_FALSE(layers.SetName(32, "Beyond"));
    EXPECT_EQ(layers.LayerToName(8), "Player");
    EXPECT_EQ(layers.NameToLayer("Nobody"), -1);
    // A name without a layer adds nothing: bits 0 and 8 make 257.
    EXPECT_EQ(layers.GetMask({"Default", "Player", "Nobody"}).bits, (1u << 0) | (1u << 8));
    layers.IgnoreLayerCollision(8, 31);
    // Set as (8, 31) and read as (31, 8), since either order means the same pair.
    EXPECT_TRUE(layers.GetIgnoreLayerCollision(31, 8));
    EXPECT_FALSE(layers.CollisionMask(8).Contains(31));
    EXPECT_TRUE(layers.CollisionMask(8).Contains(30));
    layers.IgnoreLayerCollision(31, 8, false);
    EXPECT_FALSE(layers.GetIgnoreLayerCollision(8, 31));
}

TEST_F(QueryTest, IgnoredLayerPairsFallThroughEachOther) {
    struct Case {
        const char* name;
        int bodyLayer;
        bool ignore;
        bool restsOnFloor;
    };
    const Case cases[] = {
        {"same layer", 0, false, true},
        {"other layer", 7, false, true},
        {"ignored pair", 7, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layer matrix belongs to the physics world, so a new one keeps a case's setting from
        // reaching the next.
        World fresh;
        PhysicsWorld& freshPhysics = fresh.EnsureSystem<PhysicsWorld>();
        freshPhysics.layers().IgnoreLayerCollision(0, 7, c.ignore);
        GameObject& floor = fresh.CreateObject("floor");
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});
        GameObject& crate = fresh.CreateObject("crate");
        crate.SetLayer(c.bodyLayer);
        crate.transform().SetPosition({0.0f, 1.0f, 0.0f});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>();
        for (int i = 0; i < 60; ++i) fresh.Step(kStep);
        // At rest the crate's centre is 0.5 above the floor's top at 0, so 0.4 tells resting from
        // falling once the 60 steps, 1.2 s, are over.
        EXPECT_EQ(crate.transform().position().y > 0.4f, c.restsOnFloor);
    }
}

TEST_F(QueryTest, ChangingAnObjectsLayerRefiltersItsContacts) {
    physics.layers().IgnoreLayerCollision(0, 7);
    Floor();
    Rigidbody& crate = Body("crate", {0.0f, 0.5f, 0.0f});
    Frames(20);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    // The pair was ignored from the start, but the crate was on layer 0 until now. The contact it
    // rests on has to be dropped for it to fall.
    crate.gameObject().SetLayer(7);
    Frames(20);
    EXPECT_LT(crate.position().y, 0.0f);
}

}  // namespace
}  // namespace engine::testing
