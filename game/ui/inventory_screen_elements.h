#pragma once

#include "engine/assets/link.h"
#include "engine/core/game_object.h"
#include "game/ui/inventory_screen.h"
#include "game/ui/reward_button.h"

namespace game {

// The elements the road can offer: owned ones, the one being earned with how far it has
// come, and owned ones still locked behind an advert, unlocked from their cell or, when the
// game configuration asks for it, one at a time by the unlock button below the grid.
class InventoryScreenElements : public InventoryScreen {
public:
    engine::assets::Link<RewardButton> unlockElementsButton;
    // Shown in the button's place while nothing waits to be unlocked.
    engine::assets::Link<engine::GameObject> playToDiscoverObject;

    void UpdateCellsInfo(ItemType type) override;

private:
    void UpdateUnlockElementsButton(ItemType type);
    void OnUnlockItemClick(ItemType type);
};

}  // namespace game
