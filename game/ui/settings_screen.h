#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "game/ui/settings_toggle.h"
#include "game/ui/ui_screen.h"

namespace game {

// Vibration, sound and music switches over the start screen. Each switch takes effect and is
// saved (key "Settings") the moment it is flipped.
class SettingsScreen : public UIScreen {
public:
    engine::assets::Link<SettingsToggle> vibrationsToggle;
    engine::assets::Link<SettingsToggle> soundToggle;
    engine::assets::Link<SettingsToggle> musicToggle;
    engine::assets::Link<engine::ui::Button> closeButton;

    // Shows the saved switches as they stand, without animation or pulse.
    void Show() override;

    void OnVibrationToggleClick(bool isActive);
    void OnSoundToggleClick(bool isActive);
    void OnMusicToggleClick(bool isActive);
    void OnClickCloseButton();

    template <class V>
    void Reflect(V& v) {
        v("vibrationsToggle", vibrationsToggle);
        v("soundToggle", soundToggle);
        v("musicToggle", musicToggle);
        v("closeButton", closeButton);
    }

protected:
    void Awake() override;

private:
    engine::Connections _connections;
};

}  // namespace game
