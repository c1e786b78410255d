#pragma once

#include "game/ui/inventory_screen.h"

namespace game {

// The skins and hats the player can wear: owned ones to pick, locked ones to unlock for an
// advert, the rest closed; the worn one is marked.
class InventoryScreenSkins : public InventoryScreen {
public:
    void UpdateCellsInfo(ItemType type) override;
};

}  // namespace game
