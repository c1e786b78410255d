#pragma once

#include <optional>

#include "engine/assets/link.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/economy/item_data.h"
#include "game/ui/cell.h"

namespace game {

// A cell of the inventory grid: one item, or nothing past the last item, in one of the looks
// below. Only the current state's object (and, for an item the player can use, its icon) is
// shown.
class InventoryItemCell : public Cell {
public:
    enum class State {
        None = 0,
        Closed = 1,
        Opened = 2,
        Selected = 3,
        Rewarded = 4,
        InProgress = 5,
        RewardedInactive = 6,
    };

    engine::assets::Link<engine::GameObject> closedStateObject;
    engine::assets::Link<engine::GameObject> openedStateObject;
    engine::assets::Link<engine::GameObject> selectedStateObject;
    engine::assets::Link<engine::GameObject> rewardedStateObject;
    engine::assets::Link<engine::GameObject> progresStateObject;
    engine::assets::Link<engine::GameObject> rewardedInactiveState;
    engine::assets::Link<engine::ui::Image> itemIcon;          // the item's picture
    engine::assets::Link<engine::ui::Image> itemIconProgress;  // its silhouette, being earned
    engine::assets::Link<engine::ui::Image> itemIconRewarded;
    engine::assets::Link<engine::ui::Image> itemIconRewardedInactive;
    engine::assets::Link<engine::ui::Image> progressFill;

    template <class V>
    void Reflect(V& v) {
        Cell::Reflect(v);
        v("closedStateObject", closedStateObject);
        v("openedStateObject", openedStateObject);
        v("selectedStateObject", selectedStateObject);
        v("rewardedStateObject", rewardedStateObject);
        v("progresStateObject", progresStateObject);
        v("rewardedInactiveState", rewardedInactiveState);
        v("itemIcon", itemIcon);
        v("itemIconProgress", itemIconProgress);
        v("itemIconRewarded", itemIconRewarded);
        v("itemIconRewardedInactive", itemIconRewardedInactive);
        v("progressFill", progressFill);
    }

    State CurrentState() const { return _currentState; }
    // The item shown; none for a cell past the last item.
    const std::optional<game::ItemData>& ItemData() const { return _itemData; }

    void SetItemData(const game::ItemData& itemData);
    void SetState(State state);

private:
    State _currentState = State::None;
    std::optional<game::ItemData> _itemData;
};

}  // namespace game
