#pragma once

#include "engine/assets/link.h"
#include "game/ui/adrenalin_panel.h"
#include "game/ui/ui_screen.h"

namespace game {

// The screen of the run: money, level, the restart button and the adrenalin panel.
class HudScreen : public UIScreen {
public:
    engine::assets::Link<AdrenalinPanel> adrenalinPanel;

    // Shows or hides the adrenalin panel (the debug tools clear the screen for captures).
    void SetHudEnable(bool newEnable);

    template <class V>
    void Reflect(V& v) {
        v("adrenalinPanel", adrenalinPanel);
    }
};

}  // namespace game
