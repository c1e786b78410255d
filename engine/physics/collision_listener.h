#pragma once

#include "engine/math/math.h"

namespace engine {

class Collider;
class Rigidbody;

// What one side of a touching pair learns about the other.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other's body, null for a static collider
    Vector3 point{0.0f};             // a contact point, in world space (zero on exit)
    Vector3 normal{0.0f};            // pointing from the other towards this side (zero on exit)
    Vector3 relativeVelocity{0.0f};  // this side's velocity minus the other's
};

// Solid contacts, delivered like trigger pairs (see TriggerListener): enter when two solid
// colliders start touching, exit when they part, once each.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace engine
