/*
 * Switches a chest cell between its looks and hands out what the chest held. Each look has its own
 * root, and a change hides all of them before showing the ones it needs. Showing a reward changes
 * nothing the player owns; opening does.
 */
#include "game/ui/chest_cell.h"

#include <string>

#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/room/skins_room_controller.h"

namespace game {
namespace {

void ShowRoot(engine::GameObject* root, bool shown) {
    if (root) root->SetActive(shown);
}

}  // namespace

void ChestCell::Awake() {
    HideAllRoots();
    ShowRoot(chestIdleRoot.get(), true);
}

void ChestCell::HideAllRoots() {
    for (engine::GameObject* root : {chestIdleRoot.get(), chesOpeningRoot.get(), hatRoot.get(),
                                     moneyRoot.get(), checkRoot.get()}) {
        ShowRoot(root, false);
    }
}

void ChestCell::InitializeReward(const ChestGenerationData& data) {
    HideAllRoots();
    switch (data.rewardType) {
        case ChestRewardType::None: ShowRoot(checkRoot.get(), true); break;
        case ChestRewardType::Money:
            ShowRoot(moneyRoot.get(), true);
            if (moneyText) moneyText->text = std::to_string(data.count);
            break;
        case ChestRewardType::Hat: {
            ShowRoot(hatRoot.get(), true);
            // Peeks at the hat on offer; it is OpenChest that adds it to the inventory.
            const std::optional<ItemData> hat =
                InventoryManager::Instance().GetItemOnPointer(ItemType::Hats);
            if (hatIcon) hatIcon->sprite = hat ? hat->icon : std::string();
            break;
        }
    }
}

void ChestCell::OpenChest(const ChestGenerationData& data) {
    _isOpened = true;
    // Runs before the hat is added, so the icon is read from the pointer as it stood when the
    // chest was tapped.
    InitializeReward(data);
    if (data.rewardType == ChestRewardType::Money) PlayerData::Instance().SetMoney(data.count);
    if (data.rewardType == ChestRewardType::Hat) {
        InventoryManager& inventory = InventoryManager::Instance();
        if (const std::optional<ItemData> hat = inventory.AddHatOnPoint())
            inventory.SelectItem(*hat);
    }
    SkinsRoomController* room = SkinsRoomController::Instance();
    if (chesOpening) chesOpening->texture = room ? room->textureName : std::string();
    if (room) room->ShowChestOpening();
    // Must follow InitializeReward, which hides every root; the reward's root stays on, so both
    // are seen together.
    ShowRoot(chesOpeningRoot.get(), true);
}

}  // namespace game
