#include "engine/render/bounds.h"

#include <glm/common.hpp>

namespace engine::render {

Bounds Bounds::FromCenterSize(const Vector3& center, const Vector3& size) {
    const Vector3 half = glm::abs(size) * 0.5f;
    return Bounds(center - half, center + half);
}

void Bounds::Encapsulate(const Vector3& point) {
    if (empty_) {
        *this = Bounds(point, point);
        return;
    }
    min_ = glm::min(min_, point);
    max_ = glm::max(max_, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.empty_) return;
    Encapsulate(other.min_);
    Encapsulate(other.max_);
}

bool Bounds::Contains(const Vector3& point) const {
    return !empty_ && glm::all(glm::greaterThanEqual(point, min_)) &&
           glm::all(glm::lessThanEqual(point, max_));
}

bool Bounds::Intersects(const Bounds& other) const {
    return !empty_ && !other.empty_ && glm::all(glm::lessThanEqual(min_, other.max_)) &&
           glm::all(glm::lessThanEqual(other.min_, max_));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (empty_) return {};
    Bounds result;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{(corner & 1) ? max_.x : min_.x, (corner & 2) ? max_.y : min_.y,
                            (corner & 4) ? max_.z : min_.z};
        result.Encapsulate(Vector3(matrix * Vector4(local, 1.0f)));
    }
    return result;
}

}  // namespace engine::render
