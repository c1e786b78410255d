#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "game/ui/ui_screen.h"

namespace game {

// The first screen of every level: the upgrade buttons, the settings button and a tap area
// over the rest of the screen. The first tap swaps it for the in-run HUD and starts the run.
class LevelStartScreen : public UIScreen {
public:
    engine::assets::Link<engine::ui::Button> startTapArea;
    engine::assets::Link<engine::ui::Button> settingsButton;

    // Shows the screen and has the upgrade buttons announced.
    void Show() override;
    // Counts once per showing: a second tap before the screen is gone starts nothing.
    void OnStartScreenTap();
    void OnClickSettingsButton();

    template <class V>
    void Reflect(V& v) {
        v("startTapArea", startTapArea);
        v("settingsButton", settingsButton);
    }

protected:
    void Awake() override;

private:
    bool _isTapped = false;
    engine::Connections _connections;
};

}  // namespace game
