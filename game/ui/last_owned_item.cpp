/*
 * Finds the item data for the last record in a type's owned list, or nothing when the list is
 * empty or the id is unknown.
 */
#include "game/ui/last_owned_item.h"

#include "game/economy/inventory_manager.h"

namespace game {

std::optional<ItemData> LastOwnedItem(ItemType itemType) {
    InventoryManager& inventory = InventoryManager::Instance();
    const std::vector<save::ItemSaveData> owned = inventory.GetInventoryByType(itemType);
    if (owned.empty()) return std::nullopt;
    const auto& items = inventory.AllItems();
    const auto found = items.find(owned.back().id);
    if (found == items.end()) return std::nullopt;
    return found->second;
}

}  // namespace game
