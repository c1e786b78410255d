#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace engine::ui {

// An axis-aligned rectangle: its lower-left corner and its size. On screen the origin is the
// bottom left and y grows upwards, as touches report it.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside on the lower-left side only, so two rectangles that share an edge
    // never both claim a point on it.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    Rect Intersect(const Rect& other) const {
        const Vector2 lo = glm::max(min(), other.min());
        const Vector2 hi = glm::max(lo, glm::min(max(), other.max()));
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    static Rect FromMinMax(Vector2 lo, Vector2 hi) {
        return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                std::abs(hi.y - lo.y)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
