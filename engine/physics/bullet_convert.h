#pragma once

// Internal to the physics: conversions between the engine's numbers and bullet's.

#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"

namespace engine::physics_detail {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// A placement in world space, compared bit for bit.
struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const Pose& other) const {
        return position == other.position && rotation == other.rotation;
    }
    btTransform ToBullet() const {
        return btTransform(physics_detail::ToBullet(rotation), physics_detail::ToBullet(position));
    }
    static Pose FromBullet(const btTransform& transform) {
        return {physics_detail::FromBullet(transform.getOrigin()),
                physics_detail::FromBullet(transform.getRotation())};
    }
};

}  // namespace engine::physics_detail
