#include "game/ui/ui_screen.h"

#include "engine/core/game_object.h"

namespace game {

void UIScreen::Show() {
    gameObject().SetActive(true);
    onShown.Raise();
}

void UIScreen::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
