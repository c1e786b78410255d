/*
 * Computes how much of a surface shows through the fog at one distance, by the formula of the
 * chosen fog mode.
 */
#include "engine/render/render_settings.h"

#include <cmath>

namespace engine::render {

float RenderSettings::FogVisibility(float distance) const {
    if (!fog) return 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // Without a positive span to divide by, the fog becomes a hard step at the end
            // distance.
            if (span <= 0.0f) return distance < fogEndDistance ? 1.0f : 0.0f;
            // The default range of 30 to 150 gives 60 / 120 = 0.5 at distance 90.
            return math::Clamp01((fogEndDistance - distance) / span);
        }
        case FogMode::Exponential: return math::Clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * distance;
            return math::Clamp01(std::exp(-d * d));
        }
    }
    return 1.0f;
}

}  // namespace engine::render
