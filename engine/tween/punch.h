#pragma once

#include <cmath>
#include <numbers>

namespace engine::tween::detail {

// The path of a punch as a fraction of the punch: out towards it, then swinging back and
// forth around the start with a linearly dying amplitude, back at the start at the end.
// vibrato is the number of swings over the whole tween; elasticity how far (0..1) the swings
// go past the start to the other side.
struct Punch {
    int vibrato = 10;
    float elasticity = 1.0f;

    float Wave(float t) const {
        const float swing = std::sin(2.0f * std::numbers::pi_v<float> * vibrato * t);
        return (1.0f - t) * (swing < 0.0f ? swing * elasticity : swing);
    }
};

}  // namespace engine::tween::detail
