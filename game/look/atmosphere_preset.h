#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace game {

// The sky, fog and ambient light of a level, from a preset record; a dark level takes the
// dark preset and a dimmer sun.
class AtmospherePreset : public engine::Component {
public:
    engine::assets::AssetRef<engine::render::RenderSettings> settings;
    engine::assets::AssetRef<engine::render::RenderSettings> darkSettings;
    engine::assets::Link<engine::render::Light> sun;
    // The sun's intensity is multiplied by this on a dark level.
    float darkSunIntensity = 0.4f;

    template <class V>
    void Reflect(V& v) {
        v("settings", settings);
        v("darkSettings", darkSettings);
        v("sun", sun);
        v("darkSunIntensity", darkSunIntensity);
    }

    // Writes the chosen record into the world's render environment; an unset or unreadable
    // one leaves the environment as it is.
    void Apply(bool isDark);

protected:
    void Start() override;
};

}  // namespace game
