/*
 * Publishes the level's indirect light and grading as global shader values in the world's render
 * environment. Start calls SetGlobalShaderParameters, which compares the public fields with
 * private copies of what was last written; OnDestroy puts neutral values back. Changing a field
 * later has no effect on the shaders until SetGlobalShaderParameters is called again.
 */
#include "game/look/atmosphere.h"

#include "engine/render/property_id.h"
#include "engine/render/render_environment.h"

namespace game {
namespace {

// This id and the three below are function-local statics, built on first use and then shared by
// all instances.
const engine::render::PropertyId& IndirectLight() {
    static const engine::render::PropertyId id{"_IndirectLight"};
    return id;
}
const engine::render::PropertyId& Exposure() {
    static const engine::render::PropertyId id{"_PPExposure"};
    return id;
}
const engine::render::PropertyId& Brightness() {
    static const engine::render::PropertyId id{"_PPBrightness"};
    return id;
}
const engine::render::PropertyId& Contrast() {
    static const engine::render::PropertyId id{"_PPContrast"};
    return id;
}

// Alpha is scaled too: (1, 0.5, 0, 1) at a factor of 0.5 becomes (0.5, 0.25, 0, 0.5).
engine::Color Scaled(const engine::Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

}  // namespace

void Atmosphere::Start() {
    SetGlobalShaderParameters();
}

void Atmosphere::SetGlobalShaderParameters() {
    auto& environment = engine::render::RenderEnvironment::Of(world());
    // Colour and intensity reach the shaders as one product, so a change in either rewrites it.
    // With the defaults, white differs from the stored (0, 0, 0, 0), so the first call writes even
    // though the intensity is unchanged.
    if (indirectLightColor != _currentIndirectLightColor ||
        indirectLightIntensity != _currentIndirectLightIntensity) {
        _currentIndirectLightColor = indirectLightColor;
        _currentIndirectLightIntensity = indirectLightIntensity;
        environment.SetGlobalColor(IndirectLight(),
                                   Scaled(indirectLightColor, indirectLightIntensity));
    }
    // The stored copy starts at 0, so the default exposure of 1 is written on the first call.
    if (exposure != _currentLightnessShift) {
        _currentLightnessShift = exposure;
        environment.SetGlobalFloat(Exposure(), exposure);
    }
    if (brightness != _brightness) {
        _brightness = brightness;
        environment.SetGlobalFloat(Brightness(), brightness);
    }
    if (contrast != _contrast) {
        _contrast = contrast;
        environment.SetGlobalFloat(Contrast(), contrast);
    }
}

void Atmosphere::OnDestroy() {
    auto& environment = engine::render::RenderEnvironment::Of(world());
    environment.SetGlobalColor(IndirectLight(), engine::Color{0, 0, 0, 1});
    environment.SetGlobalFloat(Exposure(), 1);
    // The next level writes a brightness or contrast of zero only if it differs from zero, so
    // ours must not outlive the level.
    environment.SetGlobalFloat(Brightness(), 0);
    environment.SetGlobalFloat(Contrast(), 0);
}

}  // namespace game
