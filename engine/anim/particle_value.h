#pragma once

#include "engine/core/random.h"
#include "engine/math/math.h"

namespace engine::anim {

// A start value: a constant, or a value drawn afresh for each particle between two ends.
struct ParticleFloat {
    float min = 0.0f;
    float max = 0.0f;

    static ParticleFloat Constant(float value) { return {value, value}; }
    static ParticleFloat Between(float a, float b) { return {a, b}; }

    template <class V>
    void Reflect(V& v) {
        v("min", min);
        v("max", max);
    }

    bool isConstant() const { return min == max; }
    // A constant draws nothing, so adding a constant never shifts the other draws.
    float Evaluate(Random& random) const { return isConstant() ? min : random.Range(min, max); }
};

// A colour, or one drawn between two colours (each channel at the same point between them).
struct ParticleColor {
    Color min;
    Color max;

    static ParticleColor Constant(const Color& color) { return {color, color}; }

    template <class V>
    void Reflect(V& v) {
        v("min", min);
        v("max", max);
    }
    static ParticleColor Between(const Color& a, const Color& b) { return {a, b}; }

    bool isConstant() const { return min == max; }
    Color Evaluate(Random& random) const {
        return isConstant() ? min : math::Lerp(min, max, random.Value());
    }
};

}  // namespace engine::anim
