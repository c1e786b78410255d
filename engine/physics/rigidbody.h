#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"

class btRigidBody;

namespace engine {
namespace physics_detail {
class State;
}

// Axes a body may not move along or turn about, in world space.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = (1 << 0) | (1 << 1) | (1 << 2),
    FreezeRotation = (1 << 3) | (1 << 4) | (1 << 5),
    FreezeAll = 63,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (std::uint8_t(set) & std::uint8_t(flags)) != 0;
}

// Makes its object move under physics, shaped by the solid colliders on the same object.
// A dynamic body moves by forces and contacts and writes its placement back to the transform,
// interpolated between fixed steps. A kinematic body follows its transform and pushes dynamic
// ones aside. Moving the transform of a dynamic body teleports it.
class Rigidbody final : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);  // kept above a small positive minimum
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // A body that detects no collisions moves through everything and triggers nothing.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    // Whether the transform shows the body between fixed steps or at the last one.
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }
    // Per-second slowing of movement and of turning: each step scales the velocity by
    // 1 / (1 + drag * step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World units per second; radians per second about each world axis.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // Both act in the next fixed step: a force over that step, an impulse at once.
    void AddForce(const Vector3& force);
    void AddImpulse(const Vector3& impulse);

    // The body's placement after the last fixed step (the transform may show it interpolated).
    Vector3 position() const;
    Quaternion rotation() const;

    bool isSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    // The design-time fields, as templates and scenes write them.
    template <class V>
    void Reflect(V& v) {
        v("mass", mass_);
        v("isKinematic", isKinematic_);
        v("useGravity", useGravity_);
        v("detectCollisions", detectCollisions_);
        v("interpolate", interpolate_);
        v("drag", drag_);
        v("angularDrag", angularDrag_);
        v("constraints", constraints_);
    }

private:
    friend class PhysicsWorld;
    friend class physics_detail::State;
    void Changed();
    void Capture();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
    bool interpolate_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    Vector3 pendingForce_{0.0f};
    Vector3 pendingImpulse_{0.0f};
    btRigidBody* body_ = nullptr;  // owned by the physics world while the body is built
};

}  // namespace engine
