#pragma once

#include <vector>

namespace game {

// One point of a designer curve: where it is and how steeply the curve leaves and enters it.
struct AnimCurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A curve a designer draws instead of picking an easing: cubic Hermite segments between keys
// in time order. Before the first key it holds the first value, after the last the last; an
// empty curve is 0 everywhere.
struct AnimCurve {
    std::vector<AnimCurveKey> keys;

    float Evaluate(float time) const;

    template <class V>
    void Reflect(V& v) {
        v("keys", keys);
    }
};

}  // namespace game
