#include "engine/physics/cone_twist_joint.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {
float Radians(float degrees) {
    return glm::radians(degrees);
}
}  // namespace

void ConeTwistJoint::SetSwingAxis(const Vector3& axis) {
    if (math::Magnitude(axis) > 0.0f) swingAxis_ = axis;
    Changed();
}

void ConeTwistJoint::SetTwistLimits(float low, float high) {
    lowTwistLimit_ = std::min(low, high);
    highTwistLimit_ = std::max(low, high);
    Changed();
}

void ConeTwistJoint::SetSwingLimits(float swing1, float swing2) {
    swing1Limit_ = std::abs(swing1);
    swing2Limit_ = std::abs(swing2);
    Changed();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::BuildConstraint(
    btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
    const btTransform& connectedFrame) const {
    // Bullet's twist range is symmetric: turn the own frame to the middle of ours.
    const float middle = Radians((lowTwistLimit_ + highTwistLimit_) * 0.5f);
    btTransform turned = ownFrame;
    turned.setBasis(ownFrame.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle)));
    auto constraint =
        std::make_unique<btConeTwistConstraint>(own, connected, turned, connectedFrame);
    // Bullet's first swing span turns about the frame's z, the second about its y.
    constraint->setLimit(Radians(swing2Limit_), Radians(swing1Limit_),
                         Radians((highTwistLimit_ - lowTwistLimit_) * 0.5f));
    return constraint;
}

}  // namespace engine
