#pragma once

#include "engine/math/math.h"

namespace engine::render {

// An axis-aligned box, kept as its corners. An empty box (the default) grows to the first
// point it encapsulates.
class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& min, const Vector3& max) : min_(min), max_(max), empty_(false) {}
    static Bounds FromCenterSize(const Vector3& center, const Vector3& size);

    bool empty() const { return empty_; }
    const Vector3& min() const { return min_; }
    const Vector3& max() const { return max_; }
    Vector3 center() const { return (min_ + max_) * 0.5f; }
    Vector3 size() const { return max_ - min_; }
    Vector3 extents() const { return size() * 0.5f; }

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The box around this one's eight corners after the transform.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;

private:
    Vector3 min_{0.0f};
    Vector3 max_{0.0f};
    bool empty_ = true;
};

}  // namespace engine::render
