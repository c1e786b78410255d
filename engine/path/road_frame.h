#pragma once

#include "engine/math/math.h"

namespace engine {

// The road at one distance: where it is and which ways are forward (the tangent), right (of the
// direction of travel, always level) and up (world up, tilted only as far as the slope needs).
struct RoadFrame {
    Vector3 position{0.0f};
    Vector3 forward = math::kForward;
    Vector3 right = math::kRight;
    Vector3 up = math::kUp;
    Quaternion rotation{1, 0, 0, 0};  // turns +z to forward, +x to right and +y to up
};

}  // namespace engine
