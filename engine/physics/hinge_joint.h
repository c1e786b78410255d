#pragma once

#include "engine/physics/joint.h"

namespace engine {

// A door hinge: the connected body turns about the axis only, between the lower and upper
// limits (degrees) when limits are on.
class HingeJoint final : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    float lowerLimit() const { return lowerLimit_; }
    float upperLimit() const { return upperLimit_; }
    // Turns limits on; the lower limit is kept at or below the upper one.
    void SetLimits(float lower, float upper);
    void ClearLimits();

    std::unique_ptr<btTypedConstraint> BuildConstraint(
        btRigidBody& own, btRigidBody& connected, const btTransform& ownFrame,
        const btTransform& connectedFrame) const override;

private:
    bool useLimits_ = false;
    float lowerLimit_ = 0.0f;
    float upperLimit_ = 0.0f;
};

}  // namespace engine
