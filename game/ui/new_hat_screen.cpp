/*
 * Pictures the hat currently tried on and offers it for an advert. Show fixes which hat is meant
 * and points the skins room at it; the reward adds the hat to the inventory and selects it, while
 * discarding dresses the player in the selected hat again. Hide also turns the room's camera off.
 */
#include "game/ui/new_hat_screen.h"

#include <string>

#include "game/character/character.h"
#include "game/core/game_controller.h"
#include "game/economy/add_hats_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/remote/brennik_manager.h"
#include "game/room/skins_room_controller.h"

namespace game {
namespace {

std::optional<ItemData> TriedOnHat() {
    // No manager gives the same answer as no hat.
    const AddHatsManager* hats = AddHatsManager::Instance();
    return hats ? hats->CurrentHat() : std::nullopt;
}

}  // namespace

void NewHatScreen::Awake() {
    if (newHatDiscardButton) {
        _connections += newHatDiscardButton->onClick.Subscribe<&NewHatScreen::OnDiscard>(this);
    }
}

void NewHatScreen::Show() {
    ItemRewardScreen::Show();
    const std::optional<ItemData> hat = TriedOnHat();
    if (RewardButton* reward = newHatRewardButton.get()) {
        reward->Initialize(std::string(BrennikManager::RewardAddHat));
        reward->OnClickAction = [this, hat] {
            if (hat) OnNewElementButtonClick(*hat);
        };
    }
    if (!hat) return;
    SkinsRoomController* room = SkinsRoomController::Instance();
    if (room) room->ShowHat(hat->id);
    // Without a room the panel still gets the hat's name, only with an empty texture name.
    if (newHatPanel) newHatPanel->Initiate(room ? room->textureName : std::string(), hat->itemName);
}

void NewHatScreen::OnNewElementButtonClick(const ItemData& hat) {
    ShowRewardAdvert(BrennikManager::RewardAddHat, [hat] {
        InventoryManager& inventory = InventoryManager::Instance();
        // The hat is not owned until now, so it is added first and selected second.
        inventory.AddHat(hat);
        inventory.SelectItem(hat);
    });
}

void NewHatScreen::OnDiscard() {
    // Checked here as well, before the character is touched: a press during the advert or after
    // leaving must not take the hat off.
    if (isAdvertOpen() || isLeft()) return;
    if (Character* player = GameController::Player()) {
        const std::optional<ItemData> selected =
            InventoryManager::Instance().GetSelectedItemByType(ItemType::Hats);
        // An empty id is passed when no hat is selected.
        player->SetNewHat(selected ? selected->id : std::string(), true);
    }
    Leave();
}

void NewHatScreen::Hide() {
    ItemRewardScreen::Hide();
    if (SkinsRoomController* room = SkinsRoomController::Instance()) room->HideCamera();
}

}  // namespace game
