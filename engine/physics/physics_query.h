#pragma once

#include "engine/math/math.h"

namespace engine {

class Collider;
class Rigidbody;

// Whether a query sees trigger volumes.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a static collider
};

}  // namespace engine
