/*
 * Shows the skins room's idle chest with the keys and passes a tap on to the next result screen.
 * Show starts the room's chest view and Hide switches the room's camera off.
 */
#include "game/ui/chest_ready_screen.h"

#include <string>

#include "game/room/skins_room_controller.h"
#include "game/ui/panel_manager.h"

namespace game {

void ChestReadyScreen::Awake() {
    if (openButton) {
        _connections += openButton->onClick.Subscribe<&ChestReadyScreen::OnClickOpenChest>(this);
    }
}

void ChestReadyScreen::Show() {
    // The screen can be shown again, so the button is armed anew.
    _isLeft = false;
    UIScreen::Show();
    if (keysPanel) keysPanel->ShowAllKeys();
    SkinsRoomController* room = SkinsRoomController::Instance();
    if (chestImage) chestImage->texture = room ? room->textureName : std::string();
    if (room) room->ShowChestIdle();
}

void ChestReadyScreen::Hide() {
    UIScreen::Hide();
    if (SkinsRoomController* room = SkinsRoomController::Instance()) room->HideCamera();
}

void ChestReadyScreen::OnClickOpenChest() {
    // A second tap would advance the result queue twice and skip a screen.
    if (_isLeft) return;
    _isLeft = true;
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowNextScreen();
}

}  // namespace game
