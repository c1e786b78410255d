/*
 * Checks how transforms place objects: local position, rotation and scale combine down the parent
 * chain into world values, setters of world values work back through the parent, and a change of
 * parent keeps either the world or the local placement. Later tests cover lookup by path and the
 * world's list of moved objects, which takes in only transforms that asked to be watched and is
 * emptied each time it is taken. Most expected numbers can be worked out by hand from yaw turns of
 * 90 degrees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

// Allowed error on each axis, as an absolute amount, to absorb float rounding from the rotations.
constexpr float kTolerance = 1e-4f;

// Compares axis by axis, so a failure names the axis. It also serves for Euler angles, where 0 and
// 360 would count as different.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

using TransformTest = WorldTest;

TEST_F(TransformTest, ChildWorldPositionFollowsParentPositionRotationAndScale) {
    struct Case {
        Vector3 parentPosition;
        float parentYaw;
        float parentScale;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    // A yaw of 90 degrees turns forward (+z) to right (+x) and right to back (-z).
    const Case cases[] = {
        {{1, 2, 3}, 0, 1, {1, 0, 0}, {2, 2, 3}},   {{1, 2, 3}, 90, 2, {1, 0, 0}, {1, 2, 1}},
        {{0, 0, 0}, 90, 1, {0, 0, 1}, {1, 0, 0}},  {{0, 0, 0}, 180, 3, {1, 1, 1}, {-3, 3, -3}},
        {{5, 0, 0}, -90, 1, {0, 0, 2}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentYaw);
        GameObject& parent = Object("parent");
        parent.transform().SetLocalPosition(c.parentPosition);
        parent.transform().SetLocalEulerAngles({0, c.parentYaw, 0});
        parent.transform().SetLocalScale(Vector3(c.parentScale));
        GameObject& child = Object("child", &parent);
        child.transform().SetLocalPosition(c.childLocal);
        // Scale applies first, then rotation, then position. In the second case {1, 0, 0} doubles
        // to {2, 0, 0}, turns to {0, 0, -2}, and moved by {1, 2, 3} ends at {1, 2, 1}.
        ExpectNear(child.transform().position(), c.expectedWorld);
        DestroyAll();
    }
}

TEST_F(TransformTest, WorldRotationAndScaleComposeDownTheChain) {
    GameObject& root = Object("root");
    root.transform().SetLocalEulerAngles({0, 90, 0});
    root.transform().SetLocalScale({2, 1, 1});
    GameObject& middle = Object("middle", &root);
    middle.transform().SetLocalEulerAngles({0, 45, 0});
    middle.transform().SetLocalScale({1, 3, 1});
    GameObject& leaf = Object("leaf", &middle);
    leaf.transform().SetLocalEulerAngles({0, 45, 0});

    ExpectNear(leaf.transform().forward(), {0, 0, -1});  // 90 + 45 + 45 = 180
    ExpectNear(leaf.transform().eulerAngles(), {0, 180, 0});
    // The product on each axis down the chain, {2 * 1, 1 * 3, 1 * 1}; the 45 degree turn between
    // the two scaled objects does not enter into it.
    ExpectNear(leaf.transform().lossyScale(), {2, 3, 1});
}

TEST_F(TransformTest, SetWorldPositionAndRotationUnderARotatedScaledParent) {
    GameObject& parent = Object("parent");
    parent.transform().SetLocalPosition({1, 1, 1});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(Vector3(2));
    GameObject& child = Object("child", &parent);
    child.transform().SetPosition({4, 5, 6});
    child.transform().SetRotation(math::Euler(0, 30, 0));
    ExpectNear(child.transform().position(), {4, 5, 6});
    // The offset from the parent is {3, 4, 5}. Turning it back by 90 degrees gives {-5, 4, 3}, and
    // dividing by the scale of 2 gives {-2.5, 2, 1.5}.
    ExpectNear(child.transform().localPosition(), {-2.5f, 2, 1.5f});
    // 30 - 90 = -60, which is read back as 300.
    ExpectNear(child.transform().localEulerAngles(), {0, 300, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalPlacementAsAsked) {
    struct Case {
        bool worldPositionStays;
        Vector3 expectedLocal;
        Vector3 expectedWorld;
        Vector3 expectedLocalScale;
    };
    // New parent at (1, 1, 1), yaw 90, scale 2; the object sits at (4, 5, 6), yaw 30, scale 1.
    for (const Case& c : {Case{true, {-2.5f, 2, 1.5f}, {4, 5, 6}, Vector3(0.5f)},
                          Case{false, {4, 5, 6}, {13, 11, -7}, Vector3(1)}}) {
        SCOPED_TRACE(c.worldPositionStays);
        GameObject& parent = Object("parent");
        parent.transform().SetLocalPosition({1, 1, 1});
        parent.transform().SetLocalEulerAngles({0, 90, 0});
        parent.transform().SetLocalScale(Vector3(2));
        GameObject& object = Object("object");
        object.transform().SetLocalPosition({4, 5, 6});
        object.transform().SetLocalEulerAngles({0, 30, 0});

        object.transform().SetParent(&parent.transform(), c.worldPositionStays);
        EXPECT_EQ(object.transform().parent(), &parent.transform());
        ExpectNear(object.transform().localPosition(), c.expectedLocal);
        // With the local placement kept, {4, 5, 6} doubles to {8, 10, 12}, turns to {12, 10, -8}
        // and moves by {1, 1, 1} to {13, 11, -7}.
        ExpectNear(object.transform().position(), c.expectedWorld);
        // Staying at world scale 1 under a parent of scale 2 takes a local scale of 0.5.
        ExpectNear(object.transform().localScale(), c.expectedLocalScale);
        // A kept local yaw of 30 adds to the parent's 90 and gives 120.
        ExpectNear(object.transform().eulerAngles(), {0, c.worldPositionStays ? 30.0f : 120.0f, 0});
        DestroyAll();
    }
}

TEST_F(TransformTest, SetParentToNullMakesARootAgainAndKeepsWorldPlacement) {
    GameObject& parent = Object("parent");
    parent.transform().SetLocalPosition({0, 10, 0});
    GameObject& child = Object("child", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    // Leaving out the second argument keeps the world placement: {1, 0, 0} under a parent at {0,
    // 10, 0} becomes a local {1, 10, 0}.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.transform().parent(), nullptr);
    ExpectNear(child.transform().localPosition(), {1, 10, 0});
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(world.persistentScene().rootObjects().size(), 2u);
}

TEST_F(TransformTest, SetParentRefusesToMakeALoop) {
    GameObject& parent = Object("parent");
    GameObject& child = Object("child", &parent);
    // The child already hangs below parent, so this link would close a circle and a walk up the
    // parents would never end. The call has to leave both links as they were.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    // The shortest loop, an object as its own parent; the link it already had must stay.
    child.transform().SetParent(&child.transform());
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(TransformTest, TransformPointAndInverseTransformPointRoundTrip) {
    GameObject& root = Object("root");
    root.transform().SetLocalPosition({3, -2, 7});
    // Turns about all three axes and unequal scales make the order of the steps matter, so an
    // inverse that undid them in the wrong order would miss the starting point.
    root.transform().SetLocalEulerAngles({10, 70, -20});
    root.transform().SetLocalScale({2, 0.5f, 3});
    GameObject& leaf = Object("leaf", &root);
    leaf.transform().SetLocalPosition({-1, 4, 2});
    leaf.transform().SetLocalEulerAngles({45, -30, 5});
    const Transform& t = leaf.transform();

    // The leaf's local position is a point in the root's space, so the root has to map it onto the
    // leaf's world position.
    ExpectNear(root.transform().TransformPoint(t.localPosition()), t.position());
    ExpectNear(t.TransformPoint(Vector3(0)), t.position());
    for (const Vector3& point : {Vector3(0), Vector3(1, 2, 3), Vector3(-50, 0.25f, 9)}) {
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(point)), point);
        ExpectNear(t.TransformPoint(t.InverseTransformPoint(point)), point);
        ExpectNear(t.InverseTransformDirection(t.TransformDirection(point)), point);
    }
}

TEST_F(TransformTest, FindFollowsAPathOfChildNames) {
    GameObject& root = Object("root");
    GameObject& body = Object("Body", &root);
    GameObject& arm = Object("Arm", &body);
    GameObject& hand = Object("Hand", &arm);
    Object("Leg", &body);
    struct Case {
        const char* path;
        const GameObject* expected;
    };
    // Each part of a path matches direct children only: "Arm" alone is not found because it sits
    // below Body. A path that breaks off at any part gives null, and an empty one does not stand
    // for the root itself.
    for (const Case& c : {Case{"Body", &body}, Case{"Body/Arm", &arm}, Case{"Body/Arm/Hand", &hand},
                          Case{"Arm", nullptr}, Case{"Body/Tail", nullptr},
                          Case{"Body/Arm/Hand/Finger", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.path);
        const Transform* found = root.transform().Find(c.path);
        EXPECT_EQ(found ? &found->gameObject() : nullptr, c.expected);
    }
    EXPECT_EQ(&hand.transform().root(), &root.transform());
    EXPECT_TRUE(hand.transform().IsChildOf(body.transform()));
    EXPECT_FALSE(body.transform().IsChildOf(hand.transform()));
}

// Taking empties the world's list, so each call returns only what was noted since the one before.
std::vector<SlotId> TakeNoted(World& world) {
    std::vector<SlotId> noted;
    world.TakeMovedObjects(noted);
    return noted;
}

TEST_F(TransformTest, AWatchedObjectIsNotedWhenItsOwnOrAParentsPlacementChanges) {
    struct Case {
        const char* name;
        // A plain function pointer, which lambdas without captures convert to; that is why each
        // case gets its objects as parameters.
        void (*change)(GameObject& parent, GameObject& watched, GameObject& other);
        bool noted;
    };
    const Case cases[] = {
        {"its position",
         [](GameObject&, GameObject& w, GameObject&) {
             w.transform().SetLocalPosition({1, 0, 0});
         },
         true},
        {"its rotation",
         [](GameObject&, GameObject& w, GameObject&) {
             w.transform().SetRotation(math::Euler(0, 30, 0));
         },
         true},
        {"its scale",
         [](GameObject&, GameObject& w, GameObject&) { w.transform().SetLocalScale(Vector3(2)); },
         true},
        {"its parent's position",
         [](GameObject& p, GameObject&, GameObject&) {
             p.transform().SetPosition({0, 3, 0});
         },
         true},
        {"a new parent",
         [](GameObject&, GameObject& w, GameObject& o) {
             w.transform().SetParent(&o.transform(), false);
         },
         true},
        {"an unrelated object",
         [](GameObject&, GameObject&, GameObject& o) {
             o.transform().SetPosition({5, 0, 0});
         },
         false},
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Object("parent");
        GameObject& watched = Object("watched", &parent);
        GameObject& other = Object("other");
        // Moved off the origin so that the "new parent" case, which keeps the local placement,
        // really shifts the watched object in the world.
        other.transform().SetPosition({0, 0, 9});
        watched.transform().SetNotesMoves(true);
        // Throws away whatever the setup noted, so that only the change under test counts.
        TakeNoted(world);
        c.change(parent, watched, other);
        const std::vector<SlotId> expected =
            c.noted ? std::vector<SlotId>{watched.slotId()} : std::vector<SlotId>{};
        // The parent moves in one case as well but is not watched, so it must not be listed.
        // Watched objects from earlier cases are still in the world; they stay where they are and
        // add nothing.
        EXPECT_EQ(TakeNoted(world), expected);
    }
}

TEST_F(TransformTest, MovesAreNotedAgainAfterEachTakingAndNotAtAllOnceWatchingStops) {
    GameObject& parent = Object("parent");
    GameObject& watched = Object("watched", &parent);
    watched.transform().SetNotesMoves(true);
    // Moved three times, read in between: noted once, and again after being taken.
    parent.transform().SetPosition({1, 0, 0});
    watched.transform().SetLocalPosition({0, 1, 0});
    ExpectNear(watched.transform().position(), {1, 1, 0});
    // The first number is w, so this stands for no rotation.
    EXPECT_EQ(watched.transform().rotation(), Quaternion(1, 0, 0, 0));
    // Writes the value it already has; the object must still be listed just once.
    watched.transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(TakeNoted(world), std::vector<SlotId>{watched.slotId()});
    ExpectNear(watched.transform().position(), {1, 1, 0});
    // Only the parent moves this time, and the earlier taking must not keep the watched object
    // from being noted again.
    parent.transform().SetPosition({2, 0, 0});
    EXPECT_EQ(TakeNoted(world), std::vector<SlotId>{watched.slotId()});
    watched.transform().SetNotesMoves(false);
    parent.transform().SetPosition({3, 0, 0});
    EXPECT_TRUE(TakeNoted(world).empty());
}

TEST_F(TransformTest, ALayerChangeIsCountedOnlyWhenTheLayerDiffers) {
    GameObject& object = Object("object");
    // Taken as a base, so the checks do not rely on where the counter stands after the object is
    // created.
    const std::uint64_t before = world.layerChanges();
    object.SetLayer(object.layer());
    EXPECT_EQ(world.layerChanges(), before);
    // The count rises only if a new object starts on a layer other than 4.
    object.SetLayer(4);
    EXPECT_EQ(world.layerChanges(), before + 1);
}

}  // namespace
}  // namespace engine::testing
