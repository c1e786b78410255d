/*
 * Turns the item on the inventory's pointer into progress bar values. Both progress methods read
 * the item, then look up a manager that may be absent, and advance nothing if either is missing.
 * Selections take a separate path, from the inventory's event through the subscription made in
 * Awake to this object's own event.
 */
#include "game/stage/level_progress.h"

#include "game/combat/enemies_list_manager.h"
#include "game/economy/add_elements_manager.h"
#include "game/economy/inventory_manager.h"

namespace game {

void LevelProgress::Awake() {
    FlowProgress::Awake();
    // The inventory's event outlives every level scene.
    _connections +=
        InventoryManager::OnItemSelected.Subscribe<&LevelProgress::OnItemSelected>(this);
}

std::optional<ProgressBarInfo> LevelProgress::AddElementPieces() {
    const std::optional<ItemData> element =
        InventoryManager::Instance().GetItemOnPointer(ItemType::Elements);
    AddElementsManager* rewards = AddElementsManager::Instance();
    // Tested before AddItemPieces, so no pieces are added when there is no element whose icon the
    // bar could show.
    if (!element || rewards == nullptr) return std::nullopt;
    bool isNew = false;
    const auto [current, target] = rewards->AddItemPieces(isNew, false);
    return ProgressBarInfo{current, target, element->icon, isNew};
}

std::optional<ProgressBarInfo> LevelProgress::AdvanceEnemyList() {
    const std::optional<ItemData> skin =
        InventoryManager::Instance().GetItemOnPointer(ItemType::Skins);
    EnemiesListManager* roster = EnemiesListManager::Instance();
    if (!skin || roster == nullptr) return std::nullopt;
    bool isNew = false;
    const auto [current, target] = roster->NextEnemy(isNew);
    return ProgressBarInfo{current, target, skin->icon, isNew};
}

}  // namespace game
