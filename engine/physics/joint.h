#pragma once

#include <limits>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

// Ties the Rigidbody on its own object to a connected body (or to the world when there is
// none). The joint takes the two bodies' placements at the moment it is built as its rest pose;
// limits count from there. A joint pulled harder than breakForce breaks: it is destroyed.
class Joint : public Component {
public:
    Rigidbody* connectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    // Where the joint sits, in the own object's local space.
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // The main axis, in the own object's local space.
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // The bullet constraint between own and connected with their joint frames (x along the
    // axis, in each body's space).
    virtual std::unique_ptr<btTypedConstraint> BuildConstraint(
        btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
        const btTransform& connectedFrame) const = 0;
    // A second axis that fixes the frame's turn about the main one, in own local space.
    virtual Vector3 secondaryAxis() const { return math::kUp; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Changed();

private:
    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
};

}  // namespace engine
