#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace game {

// An effect shown by how full something is, from 0 (nothing) to 1 (full): an element layer
// drives the effects its slots carry through this, whatever they are made of.
class AmountDriven : public engine::Component {
public:
    virtual void SetAmount(float amount) = 0;
    // Effects that leave particles behind keep them in the space of the fighter they ride on.
    virtual void SetCustomSpaceRoot(engine::Transform&) {}
};

}  // namespace game
