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
    // The centre moves with the matrix; each new half-extent sums the old ones through the
    // absolute values of the matrix's rotation and scale, which is the box around all eight
    // moved corners without moving them one by one.
    const Vector3 centre(matrix * Vector4(center(), 1.0f));
    const Vector3 half = extents();
    Vector3 reach{0.0f};
    for (int column = 0; column < 3; ++column) {
        reach += glm::abs(Vector3(matrix[column])) * half[column];
    }
    return Bounds(centre - reach, centre + reach);
}

}  // namespace engine::render
