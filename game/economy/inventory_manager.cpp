/*
 * Joins the catalogue's stacks with the player's saved records to answer what is owned, what is
 * selected and what is earned next. Setup must run first: it takes the installed stacks, grants
 * the default items and creates a pointer for each type that lacks one. Grants find their item
 * through GetItemOnPointer or are handed it, and end in SaveItem, which copies the inventory,
 * changes the copy and stores it whole. Pointers are kept apart from the inventory, in the
 * categories data.
 */
#include "game/economy/inventory_manager.h"

#include <algorithm>

#include "game/persistence/player_data.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/brennik_manager.h"

namespace game {
namespace {

bool Owns(const std::vector<save::ItemSaveData>& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(),
                       [&](const save::ItemSaveData& record) { return record.id == id; });
}

}  // namespace

void InventoryManager::Setup() {
    // Has to come before the first SaveItem, which builds the AllItems map from these stacks.
    if (itemsStacks.empty()) itemsStacks = ItemsCatalogue::Installed();
    for (const auto& stack : itemsStacks) {
        // Runs at every setup, not just the first: an item already saved keeps its selection, and
        // its advert lock is cleared.
        for (const ItemData& item : stack->DefaultItemsData()) SaveItem(item, false);
    }
    auto& categories = PlayerData::Instance().itemsCategoriesData.MutableValue();
    for (const auto& stack : itemsStacks) {
        // An existing pointer is left alone, so progress survives a restart. The result is only
        // tested, never kept, because the push_back below may move the records.
        if (CategoryOf(stack->itemType) != nullptr) continue;
        const bool hatsWaitForChests =
            stack->itemType == ItemType::Hats && BrennikManager::IsChestsAvailable();
        // GetItemOnPointer reads -1 as 0, so the first hat is offered either way, but it takes two
        // steps of MovePointer instead of one to reach the second.
        categories.push_back({stack->itemType, hatsWaitForChests ? -1 : 0});
    }
    SaveCategories();
}

const std::map<std::string, ItemData>& InventoryManager::AllItems() {
    // Built once and not rebuilt: stacks changed after the first query are not seen here. If an id
    // occurs twice, the later item wins.
    if (!_allItems) {
        _allItems.emplace();
        for (const auto& stack : itemsStacks) {
            for (ItemData& item : stack->AllItemsData()) (*_allItems)[item.id] = std::move(item);
        }
    }
    return *_allItems;
}

const ItemsStack* InventoryManager::GetStackByType(ItemType itemType) const {
    for (const auto& stack : itemsStacks) {
        if (stack->itemType == itemType) return stack.get();
    }
    return nullptr;
}

const std::vector<save::ItemSaveData>& InventoryManager::Inventory() const {
    return PlayerData::Instance().inventory.Value();
}

void InventoryManager::SetInventory(std::vector<save::ItemSaveData> inventory) {
    auto& stored = PlayerData::Instance().inventory;
    stored.SetValue(std::move(inventory));
    stored.Save();
}

std::vector<save::ItemSaveData> InventoryManager::GetInventoryByType(ItemType itemType) {
    std::vector<save::ItemSaveData> records;
    for (const save::ItemSaveData& record : Inventory()) {
        // Records whose item has left the catalogue are passed over but stay in the save.
        if (record.itemType == itemType && AllItems().contains(record.id))
            records.push_back(record);
    }
    return records;
}

// Searches the earned items from the pointer onwards and wraps round. With 3 items, the pointer at
// 2 and item 2 owned, it tries 2, then 0; if 0 is free, the pointer is saved as 0 and that item
// returned. This query can therefore write to the save.
std::optional<ItemData> InventoryManager::GetItemOnPointer(ItemType itemType) {
    save::ItemsCategoryData* category = CategoryOf(itemType);
    const ItemsStack* stack = GetStackByType(itemType);
    if (category == nullptr || stack == nullptr) return std::nullopt;
    const std::vector<ItemData> candidates = stack->ItemsData();
    const std::vector<save::ItemSaveData> owned = GetInventoryByType(itemType);
    const int count = static_cast<int>(candidates.size());
    const int start = std::max(0, category->pointerPosition);
    for (int i = 0; i < count; ++i) {
        // The modulo also brings back a pointer that MovePointer pushed past the end: 3 of 3
        // becomes 0. With no candidates the loop does not run, so there is no division by zero.
        const int k = (start + i) % count;
        // Items still locked behind an advert count as owned here, so they are not offered a
        // second time.
        if (Owns(owned, candidates[k].id)) continue;
        if (k != start) {
            category->pointerPosition = k;
            SaveCategories();
        }
        return candidates[k];
    }
    return std::nullopt;
}

std::optional<ItemData> InventoryManager::GetSelectedItemByType(ItemType itemType) {
    for (const save::ItemSaveData& record : Inventory()) {
        if (record.itemType != itemType || !record.isSelected) continue;
        const auto item = AllItems().find(record.id);
        // A selected record whose item is no longer in the catalogue is skipped and the search
        // goes on.
        if (item != AllItems().end()) return item->second;
    }
    return std::nullopt;
}

std::string InventoryManager::GetDefaultItemId(ItemType itemType) {
    const auto records = GetInventoryByType(itemType);
    // The first record in saved order; on a fresh save that is the first default item of the type,
    // as Setup grants those first.
    return records.empty() ? std::string() : records.front().id;
}

std::optional<ItemData> InventoryManager::AddElementOnPoint() {
    std::optional<ItemData> item = GetItemOnPointer(ItemType::Elements);
    if (!item) return item;
    const int owned = static_cast<int>(GetInventoryByType(ItemType::Elements).size());
    // The count is taken before the grant, hence the - 1: with elementRewardStartFrom at 4, owning
    // 3 makes this the fourth element and locks it, while owning 2 leaves it free. Default
    // elements are counted too.
    const bool isLockedWithAds = BrennikManager::IsElementUnlockedWithAds() &&
                                 owned >= BrennikGameConfig::Current().elementRewardStartFrom - 1;
    SaveItem(*item, isLockedWithAds);
    auto& show = PlayerData::Instance().elementShow;
    show.MutableValue().showElement = true;
    show.Save();
    return item;
}

std::optional<ItemData> InventoryManager::AddSkinOnPoint(bool isLockedWithAds) {
    std::optional<ItemData> item = GetItemOnPointer(ItemType::Skins);
    if (!item) return item;
    // The pointer is not moved here; the next GetItemOnPointer steps over the skin because it is
    // now owned.
    SaveItem(*item, isLockedWithAds);
    ShowNewSkin();
    return item;
}

std::optional<ItemData> InventoryManager::AddHatOnPoint() {
    std::optional<ItemData> item = GetItemOnPointer(ItemType::Hats);
    if (item) AddHat(*item);
    return item;
}

void InventoryManager::AddHat(const ItemData& item) {
    SaveItem(item, false);
    // Hats raise the same flag as skins.
    ShowNewSkin();
}

void InventoryManager::UnlockItem(const ItemData& item) {
    // Saving an owned item again without the lock is what unlocks it; an item not yet owned would
    // be added.
    SaveItem(item, false);
}

void InventoryManager::SelectItem(const ItemData& item) {
    std::vector<save::ItemSaveData> inventory = Inventory();
    // Without this return the loop would clear the selection of the whole type and set no new one.
    if (!Owns(inventory, item.id)) return;
    for (save::ItemSaveData& record : inventory) {
        if (record.itemType != item.itemType) continue;
        record.isSelected = record.id == item.id;
        // Raised before the new inventory is stored: a listener should go by the id, as a query
        // still finds the old selection.
        if (record.isSelected) OnItemSelected.Raise(item.id);
    }
    SetInventory(std::move(inventory));
}

void InventoryManager::MovePointer(ItemType itemType, int step) {
    save::ItemsCategoryData* category = CategoryOf(itemType);
    if (category == nullptr) return;
    // No bounds are kept here; GetItemOnPointer wraps or raises the value when it reads it.
    category->pointerPosition += step;
    SaveCategories();
}

void InventoryManager::SaveItem(const ItemData& item, bool isLockedWithAds) {
    std::vector<save::ItemSaveData> inventory = Inventory();
    const auto saved = std::find_if(inventory.begin(), inventory.end(),
                                    [&](const save::ItemSaveData& r) { return r.id == item.id; });
    if (saved == inventory.end()) {
        // The first item of a type is selected at once, so the type has a selection from then on.
        // It must be asked before the push_back and goes by the stored inventory.
        const bool firstOfType = GetInventoryByType(item.itemType).empty();
        inventory.push_back({item.id, item.itemType, firstOfType, isLockedWithAds});
    } else {
        saved->isRewarded = isLockedWithAds;
    }
    SetInventory(std::move(inventory));
    // Raised after the store, so listeners find the item in the inventory; it is also raised for
    // an item that was already owned.
    OnItemAdded.Raise(item.id);
}

// The pointer leads into the saved vector and holds only until a category is added to it.
save::ItemsCategoryData* InventoryManager::CategoryOf(ItemType itemType) {
    for (save::ItemsCategoryData& category :
         PlayerData::Instance().itemsCategoriesData.MutableValue()) {
        if (category.itemType == itemType) return &category;
    }
    return nullptr;
}

void InventoryManager::SaveCategories() {
    PlayerData::Instance().itemsCategoriesData.Save();
}

void InventoryManager::ShowNewSkin() {
    auto& show = PlayerData::Instance().skinsShow;
    show.MutableValue().showSkins = true;
    show.Save();
}

}  // namespace game
