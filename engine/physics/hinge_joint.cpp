/*
 * Holds a hinge's optional angle limits and builds a bullet hinge constraint from them.
 */
#include "engine/physics/hinge_joint.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace engine {

void HingeJoint::SetLimits(float lower, float upper) {
    useLimits_ = true;
    lowerLimit_ = std::min(lower, upper);
    upperLimit_ = std::max(lower, upper);
    Changed();
}

void HingeJoint::ClearLimits() {
    useLimits_ = false;
    Changed();
}

std::unique_ptr<btTypedConstraint> HingeJoint::BuildConstraint(
    btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
    const btTransform& connectedFrame) const {
    // Bullet hinges turn about the frame's z; ours about its x.
    const btMatrix3x3 zToX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    // Both frames get the same turn on the right, so their shared rest pose stays and the new z is
    // the old x.
    btTransform a = ownFrame;
    btTransform b = connectedFrame;
    a.setBasis(a.getBasis() * zToX);
    b.setBasis(b.getBasis() * zToX);
    auto hinge = std::make_unique<btHingeConstraint>(own, connected, a, b);
    // A bullet hinge turns freely until setLimit is called; it wants radians, ours are degrees.
    if (useLimits_) {
        hinge->setLimit(glm::radians(lowerLimit_), glm::radians(upperLimit_));
    }
    return hinge;
}

}  // namespace engine
