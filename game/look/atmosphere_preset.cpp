/*
 * Chooses the normal or dark render settings at start, loads the record and assigns it to the
 * world's render environment.
 */
#include "game/look/atmosphere_preset.h"

#include "engine/core/log.h"
#include "engine/render/render_environment.h"
#include "game/look/dark_level.h"
#include "game/scenes/game_content.h"

namespace game {

void AtmospherePreset::Start() {
    Apply(IsDarkLevel());
}

void AtmospherePreset::Apply(bool isDark) {
    // Done before the early returns, so the sun dims even when no record is loaded. The factor
    // applies to the current intensity: at 0.4, 1.5 becomes 0.6, and a second dark call would make
    // it 0.24.
    if (isDark && sun) sun->intensity *= darkSunIntensity;
    // A dark level without dark settings uses the normal ones.
    const auto& chosen = isDark && darkSettings.isSet() ? darkSettings : settings;
    GameContent* content = GameContent::Installed();
    if (!chosen.isSet() || content == nullptr) return;
    auto loaded = content->database().Load(chosen);
    if (!loaded) {
        engine::Log::Error("Atmosphere of '" + gameObject().name() + "': " + loaded.error());
        return;
    }
    engine::render::RenderEnvironment::Of(world()).settings = *loaded.value();
}

}  // namespace game
