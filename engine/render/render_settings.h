#pragma once

#include "engine/math/math.h"

namespace engine::render {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// A level's atmosphere: the light that comes from everywhere, the fog that hides the road's
// far end, and the three colours of the sky gradient. Presets are "RenderSettings" records.
struct RenderSettings {
    Color ambientColor{0.55f, 0.58f, 0.65f, 1.0f};
    float ambientIntensity = 1.0f;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.75f, 0.82f, 0.90f, 1.0f};
    float fogDensity = 0.01f;        // the exponential modes
    float fogStartDistance = 30.0f;  // the linear mode
    float fogEndDistance = 150.0f;

    Color skyTopColor{0.33f, 0.55f, 0.86f, 1.0f};
    Color skyHorizonColor{0.80f, 0.88f, 0.95f, 1.0f};
    Color skyBottomColor{0.60f, 0.62f, 0.66f, 1.0f};

    template <class V>
    void Reflect(V& v) {
        v("ambientColor", ambientColor);
        v("ambientIntensity", ambientIntensity);
        v("fog", fog);
        v("fogMode", fogMode);
        v("fogColor", fogColor);
        v("fogDensity", fogDensity);
        v("fogStartDistance", fogStartDistance);
        v("fogEndDistance", fogEndDistance);
        v("skyTopColor", skyTopColor);
        v("skyHorizonColor", skyHorizonColor);
        v("skyBottomColor", skyBottomColor);
    }

    // How much of a surface at this distance shows through the fog: 1 clear, 0 all fog.
    float FogVisibility(float distance) const;
};

}  // namespace engine::render
