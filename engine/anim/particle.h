#pragma once

#include "engine/math/math.h"

namespace engine::anim {

// One live particle, in its system's simulation space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    Color color;
    float size = 1.0f;

    // 0 when born, 1 when it dies.
    float normalizedAge() const {
        return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

}  // namespace engine::anim
