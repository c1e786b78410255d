/*
 * Answers yes or no to whether a shape touches one oriented box. Touches picks a test by the kind
 * of shape: separating axes for a box, a distance query for other convex shapes, and a walk over
 * nearby triangles for a concave one. That walk passes each triangle back through Touches, where
 * it takes the convex path. Each test uses the same box and pose, set once by the constructor.
 */
#include "engine/physics/box_probe.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

#include "engine/physics/bullet_convert.h"

namespace engine::physics_detail {
namespace {

// Keeps the cross-product axes of nearly parallel edges from reporting a false gap.
constexpr float kParallelSlack = 1e-6f;

struct FirstTouchingTriangle final : btTriangleCallback {
    const BoxProbe& probe;
    const btTransform& pose;
    float margin;
    bool touched = false;

    FirstTouchingTriangle(const BoxProbe& box, const btTransform& meshPose, float meshMargin)
        : probe(box), pose(meshPose), margin(meshMargin) {}

    void processTriangle(btVector3* corners, int, int) override {
        // Bullet's callback cannot end the walk, so after the first hit the remaining triangles
        // return here at once.
        if (touched) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(margin);
        touched = probe.Touches(triangle, pose);
    }
};

}  // namespace

BoxProbe::BoxProbe(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation)
    : box_(ToBullet(glm::max(glm::abs(halfExtents), Vector3(1e-4f)))),
      pose_(Pose{center, orientation}.ToBullet()) {
    // A bullet box keeps its outer size when its margin changes, so with none its core is the full
    // box with sharp corners.
    box_.setMargin(0.0f);
}

bool BoxProbe::Touches(const btCollisionShape& shape, const btTransform& pose) const {
    // A box is convex too, so this has to come before the convex branch to be reached.
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return TouchesBox(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), pose);
    }
    if (shape.isConvex()) return TouchesConvex(static_cast<const btConvexShape&>(shape), pose);
    if (shape.isConcave()) return TouchesConcave(static_cast<const btConcaveShape&>(shape), pose);
    return false;
}

bool BoxProbe::TouchesConvex(const btConvexShape& shape, const btTransform& pose) const {
    btGjkEpaSolver2::sResults results;
    const btVector3 guess = pose.getOrigin() - pose_.getOrigin();
    // The distance is measured between the shapes without their margins: false means their
    // cores already overlap.
    if (!btGjkEpaSolver2::Distance(&box_, pose_, &shape, pose, guess, results)) return true;
    // The probe's margin is 0, so a sphere, whose margin is its radius, touches when its centre is
    // within that radius of the box.
    return results.distance <= box_.getMargin() + shape.getMargin();
}

bool BoxProbe::TouchesConcave(const btConcaveShape& shape, const btTransform& pose) const {
    btVector3 low;
    btVector3 high;
    // Triangles are stored in the mesh's own space, so the box is brought there: a mesh at x = 10
    // and a box at x = 12, both unrotated, give bounds around x = 2.
    box_.getAabb(pose.inverseTimes(pose_), low, high);
    const btVector3 margin(shape.getMargin(), shape.getMargin(), shape.getMargin());
    FirstTouchingTriangle search(*this, pose, shape.getMargin());
    shape.processAllTriangles(&search, low - margin, high + margin);
    return search.touched;
}

// Two oriented boxes touch unless one of the fifteen axes of separation parts them.
bool BoxProbe::TouchesBox(const btVector3& halfExtents, const btTransform& pose) const {
    const btVector3& a = box_.getHalfExtentsWithMargin();
    const btVector3& b = halfExtents;
    const btMatrix3x3& axesA = pose_.getBasis();
    const btMatrix3x3& axesB = pose.getBasis();
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // r[i][j] is the cosine between axis i of this box and axis j of the other; it carries
            // lengths from one frame to the other below.
            r[i][j] = axesA.getColumn(i).dot(axesB.getColumn(j));
            absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
        }
    }
    const btVector3 between = pose.getOrigin() - pose_.getOrigin();
    const float t[3] = {between.dot(axesA.getColumn(0)), between.dot(axesA.getColumn(1)),
                        between.dot(axesA.getColumn(2))};
    // This box's three face axes: unit cubes (half extents 0.5) aligned and 1.2 apart on x are
    // parted, as 1.2 > 0.5 + 0.5.
    for (int i = 0; i < 3; ++i) {
        const float reachB = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        if (std::abs(t[i]) > a[i] + reachB) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float reachA = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > reachA + b[j]) return false;
    }
    // The nine cross products of an edge of each box. They are not normalised, which is fine
    // because both sides of the comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float reachA = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float reachB = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(along) > reachA + reachB) return false;
        }
    }
    return true;
}

}  // namespace engine::physics_detail
