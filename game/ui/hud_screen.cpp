/*
 * Passes the switch on to the adrenalin panel, if one is bound.
 */
#include "game/ui/hud_screen.h"

namespace game {

void HudScreen::SetHudEnable(bool newEnable) {
    if (adrenalinPanel) adrenalinPanel->SetHudEnable(newEnable);
}

}  // namespace game
