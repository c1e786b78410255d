/*
 * Pictures the last owned skin in the skins room and offers to unlock it for an advert. Show takes
 * a copy of the item for the button's action, the reward unlocks and selects that copy, and Hide
 * releases the room's camera. The discard button only leaves.
 */
#include "game/ui/new_skin_screen.h"

#include <string>

#include "game/economy/inventory_manager.h"
#include "game/remote/brennik_manager.h"
#include "game/room/skins_room_controller.h"
#include "game/ui/last_owned_item.h"

namespace game {

void NewSkinScreen::Awake() {
    if (newSkinDiscardButton) {
        _connections += newSkinDiscardButton->onClick.Subscribe<&NewSkinScreen::Leave>(this);
    }
}

void NewSkinScreen::Show() {
    ItemRewardScreen::Show();
    const std::optional<ItemData> item = LastOwnedItem(ItemType::Skins);
    if (RewardButton* reward = newSkinRewardButton.get()) {
        reward->Initialize(std::string(BrennikManager::RewardAddSkin));
        reward->OnClickAction = [this, item] {
            if (item) OnNewSkinButtonClick(*item);
        };
    }
    // The button is set up before this return, so with no skin it has a fresh action that does
    // nothing, not one from an earlier showing.
    if (!item) return;
    SkinsRoomController* room = SkinsRoomController::Instance();
    if (room) room->ShowSkinCamera(item->Skin(), false);
    if (newSkinPanel)
        newSkinPanel->Initiate(room ? room->textureName : std::string(), item->itemName);
}

void NewSkinScreen::OnNewSkinButtonClick(const ItemData& item) {
    ShowRewardAdvert(BrennikManager::RewardAddSkin, [item] {
        InventoryManager& inventory = InventoryManager::Instance();
        // Unlike a tried-on hat, the skin is already owned, so it is unlocked rather than added,
        // and then selected.
        inventory.UnlockItem(item);
        inventory.SelectItem(item);
    });
}

void NewSkinScreen::Hide() {
    ItemRewardScreen::Hide();
    if (SkinsRoomController* room = SkinsRoomController::Instance()) room->HideCamera();
}

}  // namespace game
