/*
 * Keeps a box's size non-negative and turns it into a bullet box shape.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/built_shape.h"
#include "engine/physics/bullet_convert.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

BuiltShape BoxCollider::BuildShape(const Vector3& scale, bool /*dynamic*/) const {
    // Size (2, 1, 0) at scale (1, -3, 1) gives half extents (1, 1.5, 1e-4).
    const Vector3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(1e-4f));
    return {nullptr, std::make_unique<btBoxShape>(physics_detail::ToBullet(half))};
}

}  // namespace engine
