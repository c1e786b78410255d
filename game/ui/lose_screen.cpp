/*
 * Counts the level's money up from zero when shown, and on the first accepted press credits it and
 * moves the result queue on.
 */
#include "game/ui/lose_screen.h"

#include "game/ui/level_money.h"
#include "game/ui/panel_manager.h"

namespace game {

void LoseScreen::Awake() {
    if (restartButton)
        _connections += restartButton->onClick.Subscribe<&LoseScreen::OnClickRestartButton>(this);
}

void LoseScreen::Show() {
    _isAdvertOpen = false;
    _isLeft = false;
    UIScreen::Show();
    if (moneyCounter) moneyCounter->CountFromZero(level_money::Amount());
}

void LoseScreen::OnClickRestartButton() {
    if (_isAdvertOpen || _isLeft) return;
    _isLeft = true;
    // Credited before the queue moves on, because its next step may already leave the level.
    level_money::Credit();
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowNextScreen();
}

}  // namespace game
