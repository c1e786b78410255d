/*
 * Offers the last owned element in one of two layouts: advert and discard buttons when the
 * new-element reward is on, a lone claim button when it is off. Discard and claim both just leave,
 * so the element's lock changes only through the advert button.
 */
#include "game/ui/new_element_screen.h"

#include <string>

#include "game/economy/inventory_manager.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/last_owned_item.h"

namespace game {
namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void NewElementScreen::Awake() {
    for (engine::ui::Button* button :
         {newElementDiscardButton.get(), newElementClaimButton.get()}) {
        if (button) _connections += button->onClick.Subscribe<&NewElementScreen::Leave>(this);
    }
}

void NewElementScreen::Show() {
    ItemRewardScreen::Show();
    const bool isReward = BrennikManager::IsNewElementReward();
    SetShown(newElementRewardButton.get(), isReward);
    SetShown(newElementDiscardButton.get(), isReward);
    SetShown(newElementClaimButton.get(), !isReward);
    const std::optional<ItemData> item = LastOwnedItem(ItemType::Elements);
    if (RewardButton* reward = newElementRewardButton.get()) {
        reward->Initialize(std::string(BrennikManager::RewardAddElement));
        // The item is captured by value because the press comes long after Show has returned; with
        // no item the press does nothing.
        reward->OnClickAction = [this, item] {
            if (item) OnNewElementButtonClick(*item);
        };
    }
    if (item && newElementPanel) newElementPanel->Initiate(item->icon, item->itemName);
}

void NewElementScreen::OnNewElementButtonClick(const ItemData& item) {
    // The unlock is handed over as the advert's reward action, not done at the press itself.
    ShowRewardAdvert(BrennikManager::RewardAddElement,
                     [item] { InventoryManager::Instance().UnlockItem(item); });
}

}  // namespace game
