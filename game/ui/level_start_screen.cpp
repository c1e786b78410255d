/*
 * Wires the opening screen's two buttons and lets a single tap start the run. Each Show re-arms
 * that tap and also shows the pumping controller, when there is one.
 */
#include "game/ui/level_start_screen.h"

#include "game/combat/player_pumping_controller.h"
#include "game/core/game_event_manager.h"
#include "game/ui/hud_screen.h"
#include "game/ui/panel_manager.h"
#include "game/ui/settings_screen.h"

namespace game {

void LevelStartScreen::Awake() {
    if (startTapArea)
        _connections += startTapArea->onClick.Subscribe<&LevelStartScreen::OnStartScreenTap>(this);
    if (settingsButton) {
        _connections +=
            settingsButton->onClick.Subscribe<&LevelStartScreen::OnClickSettingsButton>(this);
    }
}

void LevelStartScreen::Show() {
    _isTapped = false;
    UIScreen::Show();
    if (PlayerPumpingController* pumping = PlayerPumpingController::Instance()) pumping->Show();
}

void LevelStartScreen::OnStartScreenTap() {
    if (_isTapped) return;
    _isTapped = true;
    // The HUD replaces this screen before the first tap is announced, so listeners run with the
    // swap already requested.
    if (PanelManager* panels = PanelManager::Instance()) panels->ReplaceScreen<HudScreen>(0.0f);
    GameEventManager::Instance().OnFirstTapDetected();
}

void LevelStartScreen::OnClickSettingsButton() {
    // ShowScreen, not ReplaceScreen: this screen is not hidden, and its tap has not been used up.
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowScreen<SettingsScreen>(0.0f);
}

}  // namespace game
