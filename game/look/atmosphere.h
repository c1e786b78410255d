#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

// The level's light from everywhere and its colour grading, written to the shaders' global
// values when the level starts. Only what differs from the last written values is written.
class Atmosphere : public engine::Component {
public:
    engine::Color indirectLightColor{1, 1, 1, 1};
    float indirectLightIntensity = 0;
    float exposure = 1;
    float brightness = 0;
    float contrast = 0;

    template <class V>
    void Reflect(V& v) {
        v("indirectLightColor", indirectLightColor);
        v("indirectLightIntensity", indirectLightIntensity);
        v("exposure", exposure);
        v("brightness", brightness);
        v("contrast", contrast);
    }

    void SetGlobalShaderParameters();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Color _currentIndirectLightColor{0, 0, 0, 0};
    float _currentIndirectLightIntensity = 0;
    float _currentLightnessShift = 0;
    float _brightness = 0;
    float _contrast = 0;
};

}  // namespace game
