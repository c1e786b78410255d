/*
 * Evaluates a keyed curve by finding the segment around a time and blending its two ends.
 */
#include "game/ui/anim_curve.h"

#include <algorithm>

namespace game {

float AnimCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly between the first and last keys, so both neighbours
    // exist.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float at, const AnimCurveKey& key) { return at < key.time; });
    const AnimCurveKey& a = *(after - 1);
    const AnimCurveKey& b = *after;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the span factor. Flat keys (0, 0) and (2, 4)
    // give 0.5 * 4 = 2 at time 1.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace game
