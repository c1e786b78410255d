/*
 * Stores joint settings and reports changes to the PhysicsWorld; nothing here touches a bullet
 * constraint.
 */
#include "engine/physics/joint.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Rigidbody* Joint::connectedBody() const {
    return connectedBody_.Get();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = Handle<Rigidbody>(body);
    Changed();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Changed();
}

void Joint::SetAxis(const Vector3& axis) {
    // A zero axis has no direction to normalize into a joint frame, so the old one stays.
    if (math::Magnitude(axis) > 0.0f) axis_ = axis;
    Changed();
}

void Joint::SetBreakForce(float force) {
    breakForce_ = std::max(force, 0.0f);
    Changed();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}

void Joint::OnEnable() {
    world().EnsureSystem<PhysicsWorld>().JointChanged(*this);
}

void Joint::OnDisable() {
    world().EnsureSystem<PhysicsWorld>().JointChanged(*this);
}

void Joint::Changed() {
    // A disabled joint keeps its new values unreported; OnEnable reports it later.
    if (isActiveAndEnabled()) world().EnsureSystem<PhysicsWorld>().JointChanged(*this);
}

}  // namespace engine
