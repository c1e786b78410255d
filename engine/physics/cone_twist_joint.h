#pragma once

#include "engine/physics/joint.h"

namespace engine {

// A ball joint for limbs: the connected body twists about the axis between the low and high
// twist limits and swings away from it within a cone of swing1 (about the swing axis) and
// swing2 (about the third axis). Angles in degrees.
class ConeTwistJoint final : public Joint {
public:
    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    float lowTwistLimit() const { return lowTwistLimit_; }
    float highTwistLimit() const { return highTwistLimit_; }
    // The low limit is kept at or below the high one.
    void SetTwistLimits(float low, float high);
    float swing1Limit() const { return swing1Limit_; }
    float swing2Limit() const { return swing2Limit_; }
    void SetSwingLimits(float swing1, float swing2);

    std::unique_ptr<btTypedConstraint> BuildConstraint(
        btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
        const btTransform& connectedFrame) const override;
    Vector3 secondaryAxis() const override { return swingAxis_; }

private:
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    float lowTwistLimit_ = -30.0f;
    float highTwistLimit_ = 30.0f;
    float swing1Limit_ = 40.0f;
    float swing2Limit_ = 40.0f;
};

}  // namespace engine
