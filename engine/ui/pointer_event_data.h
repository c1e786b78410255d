#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine::ui {

// One finger's story from press to release, as the handlers see it. Positions are screen
// pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    // What the finger is over now, and the objects that took the press and the drag.
    ObjectHandle pointerEnter;
    ObjectHandle pointerPress;
    ObjectHandle pointerDrag;
    bool dragging = false;
    // Still a tap: cleared once a drag takes the finger away from what it pressed.
    bool eligibleForClick = false;
    // Where the event system last looked what the finger is over, and at which version of
    // the touch areas: a finger held still over an unchanged interface is not looked up again.
    Vector2 hitTestedAt{0.0f};
    std::uint64_t hitTestedVersion = 0;
};

}  // namespace engine::ui
