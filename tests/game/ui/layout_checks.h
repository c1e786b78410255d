#pragma once

#include "engine/ui/rect.h"

namespace game::testing {

// Whether two boxes share some area; boxes that only touch do not.
inline bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const engine::ui::Rect both = a.Intersect(b);
    return both.width > 0.0f && both.height > 0.0f;
}

// Whether inner lies within outer, to within a rounding error.
inline bool Inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
    const engine::ui::Rect both = inner.Intersect(outer);
    return both.width >= inner.width - 0.01f && both.height >= inner.height - 0.01f;
}

}  // namespace game::testing
