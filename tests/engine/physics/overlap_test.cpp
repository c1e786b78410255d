/*
 * Tests box overlap queries against shapes set a little inside or outside the probe's reach. Each
 * case places one object in a new world and says which collider must be found, if any; the query
 * then runs at once, with no step in between. Several cases lie where a test of bounding boxes
 * alone would give the wrong answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The probe of every case: a cube of side 2 at the origin, unturned or turned 45 degrees about y.
const Vector3 kProbeHalf{1.0f, 1.0f, 1.0f};

struct ShapeCase {
    const char* name;
    float probeYaw;
    // Places one shape and returns the collider the probe should find, or null for none.
    std::function<Collider*(World&)> place;
};

GameObject& At(World& world, const Vector3& position, const Quaternion& rotation = {1, 0, 0, 0}) {
    GameObject& object = world.CreateObject("shape");
    object.transform().SetPositionAndRotation(position, rotation);
    return object;
}

Collider* Box(World& world, const Vector3& position, const Quaternion& rotation, float side) {
    auto& box = At(world, position, rotation).AddComponent<BoxCollider>();
    box.SetSize(Vector3(side));
    return &box;
}

Collider* Sphere(World& world, const Vector3& position) {
    return &At(world, position).AddComponent<SphereCollider>();  // radius 0.5
}

Collider* Capsule(World& world, const Vector3& position) {
    auto& capsule = At(world, position).AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.25f);
    capsule.SetHeight(2.0f);
    return &capsule;
}

Collider* Floor(World& world, float height, bool convex) {
    // The triangle lies at the given height and the fourth corner dips 0.5 below it. The flat form
    // leaves that corner out of its indices; the convex form reaches down to it. So a wedge at 1.3
    // comes down to 0.8, inside the probe's top at 1, and one at 1.7 stops at 1.2, above it.
    auto& mesh = At(world, {0.0f, height, 0.0f}).AddComponent<MeshCollider>();
    EXPECT_TRUE(mesh.SetTriangles(
        {{-5, 0, -5}, {5, 0, -5}, {0, 0, 5}, {0, -0.5f, 0}},
        convex ? std::vector<int>{0, 1, 2, 0, 1, 3, 1, 2, 3, 2, 0, 3} : std::vector<int>{0, 1, 2}));
    mesh.SetConvex(convex);
    return &mesh;
}

TEST(OverlapTest, ABoxFindsTheShapesItTouchesAndNotThoseOnlyNearItsCorners) {
    const Quaternion none{1, 0, 0, 0};
    const Quaternion rolled = math::Euler(0.0f, 0.0f, 45.0f);
    // The shape is still placed; dropping its pointer marks the case as one where nothing may be
    // found.
    auto missing = [](Collider*) -> Collider* { return nullptr; };
    const ShapeCase cases[] = {
        {"a cube beside it", 0,
         [&](World& w) {
             // The near face is at 1.4 - 0.5 = 0.9, inside the probe's face at 1; for the next
             // cube it is at 1.1.
             return Box(w, {1.4f, 0, 0}, none, 1.0f);
         }},
        {"a cube a little further", 0,
         [&](World& w) {
             return missing(Box(w, {1.6f, 0, 0}, none, 1.0f));
         }},
        {"a rolled cube reaching in with an edge", 0,
         [&](World& w) {
             // Half the diagonal is 0.707, so the edge reaches in to 0.893, where the unrolled
             // cube at the same spot misses.
             return Box(w, {1.6f, 0, 0}, rolled, 1.0f);
         }},
        // Inside the bounds of the turned probe, outside the probe itself.
        {"a small cube off a turned probe's side", 45,
         [&](World& w) {
             // The turned probe reaches 1.414 along x and z but just 1 along the diagonal between
             // them, and this cube's nearest edge is about 1.56 out.
             return missing(Box(w, {1.2f, 0, 1.2f}, none, 0.2f));
         }},
        {"a small cube at a turned probe's corner", 45,
         [&](World& w) {
             // Begins at x = 1.2, short of the probe's corner at 1.414.
             return Box(w, {1.3f, 0, 0}, none, 0.2f);
         }},
        {"a ball at the corner", 0,
         [&](World& w) {
             // The centre is 0.424 from the probe's edge at (1, 1), within the radius of 0.5; for
             // the ball at 1.4 it is 0.566.
             return Sphere(w, {1.3f, 1.3f, 0});
         }},
        {"a ball beyond the corner", 0,
         [&](World& w) {
             return missing(Sphere(w, {1.4f, 1.4f, 0}));
         }},
        {"an upright capsule beside it", 0,
         [&](World& w) {
             // The side is at 1.2 - 0.25 = 0.95; for the capsule at 1.3 it is at 1.05.
             return Capsule(w, {1.2f, 0, 0});
         }},
        {"an upright capsule further", 0,
         [&](World& w) {
             return missing(Capsule(w, {1.3f, 0, 0}));
         }},
        {"a triangle floor through it", 0, [&](World& w) { return Floor(w, 0.9f, false); }},
        {"a triangle floor above it", 0, [&](World& w) { return missing(Floor(w, 1.1f, false)); }},
        {"a convex wedge through it", 0, [&](World& w) { return Floor(w, 1.3f, true); }},
        {"a convex wedge above it", 0, [&](World& w) { return missing(Floor(w, 1.7f, true)); }},
        {"the near ball of a body with two", 0,
         [&](World& w) {
             GameObject& dumbbell = At(w, {2.2f, 0, 0});
             auto& nearBall = dumbbell.AddComponent<SphereCollider>();
             // Puts this ball's centre at x = 1.2 and the other's at 3.2, out of reach, though one
             // body holds both.
             nearBall.SetCenter({-1.0f, 0, 0});
             dumbbell.AddComponent<SphereCollider>().SetCenter({1.0f, 0, 0});
             dumbbell.AddComponent<Rigidbody>().SetIsKinematic(true);
             return static_cast<Collider*>(&nearBall);
         }},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        PhysicsWorld& physics = world.EnsureSystem<PhysicsWorld>();
        Collider* expected = c.place(world);
        const std::vector<Collider*> found =
            physics.OverlapBox({0, 0, 0}, kProbeHalf, math::Euler(0.0f, c.probeYaw, 0.0f));
        if (expected == nullptr) {
            EXPECT_THAT(found, IsEmpty());
        } else {
            EXPECT_THAT(found, ElementsAre(expected));
        }
    }
}

}  // namespace
}  // namespace engine::testing
