#pragma once

#include "engine/math/math.h"

namespace engine::assets {

// Where a new instance's root stands in the world, given when it is made: its colliders then
// enter the physics there, rather than at the parent's origin to be moved a frame later.
struct InstancePlacement {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::assets
