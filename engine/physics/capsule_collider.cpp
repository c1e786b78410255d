/*
 * Builds a capsule from a radius, an end-to-end height and an axis. Each setter stores its value
 * and reports the change through ShapeChanged.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/built_shape.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

BuiltShape CapsuleCollider::BuildShape(const Vector3& scale, bool /*dynamic*/) const {
    const Vector3 magnitude = glm::abs(scale);
    // The enum's values double as vector indices.
    const int along = static_cast<int>(direction_);
    float across = 0.0f;
    // The larger scale across the axis sets the radius: radius 0.5 and height 2 along Y at scale
    // (2, 1, 3) give radius 1.5, and a middle of 2 - 3, clamped to 0, which leaves a sphere.
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != along) across = std::max(across, magnitude[axis]);
    }
    const float radius = std::max(radius_ * across, 1e-4f);
    // Bullet measures the straight middle part only.
    const float middle = std::max(height_ * magnitude[along] - 2.0f * radius, 0.0f);
    std::unique_ptr<btCollisionShape> shape;
    switch (direction_) {
        case CapsuleDirection::X: shape = std::make_unique<btCapsuleShapeX>(radius, middle); break;
        case CapsuleDirection::Y: shape = std::make_unique<btCapsuleShape>(radius, middle); break;
        case CapsuleDirection::Z: shape = std::make_unique<btCapsuleShapeZ>(radius, middle); break;
    }
    return {nullptr, std::move(shape)};
}

}  // namespace engine
