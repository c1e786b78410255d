/*
 * Turns a radius and an object scale into a Bullet sphere shape.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/built_shape.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

BuiltShape SphereCollider::BuildShape(const Vector3& scale, bool /*dynamic*/) const {
    const Vector3 magnitude = glm::abs(scale);
    const float largest = std::max({magnitude.x, magnitude.y, magnitude.z});
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the floor keeps zero scale from giving a zero
    // radius.
    return {nullptr, std::make_unique<btSphereShape>(std::max(radius_ * largest, 1e-4f))};
}

}  // namespace engine
