/*
 * Sets the state of one item type's cells from the owned records, leaving a cell with no item, or
 * with an item that has no record, closed.
 */
#include "game/ui/inventory_screen_skins.h"

#include <algorithm>

#include "game/economy/inventory_manager.h"

namespace game {

void InventoryScreenSkins::UpdateCellsInfo(ItemType type) {
    const InventoryCache* cache = CacheOf(type);
    if (cache == nullptr) return;
    const std::vector<save::ItemSaveData> owned =
        InventoryManager::Instance().GetInventoryByType(type);
    for (const engine::Handle<InventoryItemCell>& handle : cache->cells) {
        InventoryItemCell* cell = handle.Get();
        if (cell == nullptr) continue;
        if (!cell->ItemData()) {
            cell->SetState(InventoryItemCell::State::Closed);
            continue;
        }
        const auto record = std::find_if(
            owned.begin(), owned.end(),
            [cell](const save::ItemSaveData& r) { return r.id == cell->ItemData()->id; });
        using State = InventoryItemCell::State;
        // Selection is tested before the reward flag, so a record with both isSelected and
        // isRewarded set shows as Selected, not as waiting for an advert.
        if (record == owned.end()) {
            cell->SetState(State::Closed);
        } else if (record->isSelected) {
            cell->SetState(State::Selected);
        } else {
            cell->SetState(record->isRewarded ? State::Rewarded : State::Opened);
        }
    }
}

}  // namespace game
