/*
 * Finds the first key at or after the given time and interpolates from the key before it, so keys
 * must be stored in ascending time.
 */
#include "game/elements/char_layer_curve.h"

#include "engine/math/math.h"

namespace game {

float CharLayerCurve::Evaluate(float time) const {
    // A curve without keys passes the amount through unchanged.
    if (keys.empty()) return time;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // With keys at 0, 0.5 and 1, time 0.6 fails at 0.5 and is blended between the last two
        // keys.
        if (time <= to.time) {
            return engine::math::Lerp(from.value, to.value,
                                      engine::math::InverseLerp(from.time, to.time, time));
        }
    }
    return keys.back().value;
}

}  // namespace game
