#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

// Spins its object about its own axes at a constant rate, in game time.
class AnimRotation : public engine::Component {
public:
    float speed = 20.0f;  // degrees per second
    engine::Vector3 axes = engine::math::kUp;

    template <class V>
    void Reflect(V& v) {
        v("speed", speed);
        v("axes", axes);
    }

protected:
    void Update() override;
};

}  // namespace game
