#include "game/ui/inventory_item_cell.h"

#include "game/economy/add_elements_manager.h"
#include "game/persistence/player_data.h"

namespace game {
namespace {

void Show(engine::assets::Link<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(engine::assets::Link<engine::ui::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

void Picture(engine::assets::Link<engine::ui::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

// How far the element being earned has come, from the pieces collected towards it.
float EarnedFraction() {
    const AddElementsManager* pieces = AddElementsManager::Instance();
    if (pieces == nullptr) return 0.0f;
    return static_cast<float>(PlayerData::Instance().currentElement.Value()) /
           static_cast<float>(pieces->MaxPieces());
}

}  // namespace

void InventoryItemCell::SetItemData(const game::ItemData& itemData) {
    _itemData = itemData;
    // The catalogue's outlined pictures are silhouettes: they stand for an item still to be
    // earned, and an item the player has shows its own picture.
    Picture(itemIcon, itemData.icon);
    Picture(itemIconProgress, itemData.iconOutlined);
    Picture(itemIconRewarded, itemData.icon);
    Picture(itemIconRewardedInactive, itemData.icon);
}

void InventoryItemCell::SetState(State state) {
    _currentState = state;
    Show(closedStateObject, false);
    Show(openedStateObject, false);
    Show(selectedStateObject, false);
    Show(rewardedStateObject, false);
    Show(progresStateObject, false);
    Show(rewardedInactiveState, false);
    Show(itemIcon, false);
    switch (state) {
        case State::Closed: Show(closedStateObject, true); break;
        case State::Opened:
            Show(openedStateObject, true);
            Show(itemIcon, true);
            break;
        case State::Selected:
            Show(selectedStateObject, true);
            Show(itemIcon, true);
            break;
        case State::Rewarded:
            Show(rewardedStateObject, true);
            // A locked cell with its own picture of the item needs no second one.
            if (!itemIconRewarded) Show(itemIcon, true);
            break;
        case State::InProgress:
            Show(progresStateObject, true);
            if (progressFill) progressFill->SetFillAmount(EarnedFraction());
            break;
        case State::RewardedInactive: Show(rewardedInactiveState, true); break;
        case State::None: break;
    }
}

}  // namespace game
