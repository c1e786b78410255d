#pragma once

// Internal to the physics: the oriented box that overlap queries test shapes against.

#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"

namespace engine::physics_detail {

// A box that only asks whether shapes touch it. Telling overlap from separation is all a
// query needs; bullet's contact test would also find every contact point and how deep it
// goes, which cost a quarter of a running frame.
class BoxProbe {
public:
    BoxProbe(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation);
    BoxProbe(const BoxProbe&) = delete;
    BoxProbe& operator=(const BoxProbe&) = delete;

    const btBoxShape& shape() const { return box_; }
    const btTransform& pose() const { return pose_; }

    // Whether a convex or concave shape placed at pose touches the box; a compound's children
    // are asked one by one.
    bool Touches(const btCollisionShape& shape, const btTransform& pose) const;

private:
    bool TouchesConvex(const btConvexShape& shape, const btTransform& pose) const;
    bool TouchesConcave(const btConcaveShape& shape, const btTransform& pose) const;
    bool TouchesBox(const btVector3& halfExtents, const btTransform& pose) const;

    btBoxShape box_;
    btTransform pose_;
};

}  // namespace engine::physics_detail
