#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/core/singleton.h"
#include "game/economy/items_catalogue.h"
#include "game/persistence/inventory_save_data.h"

namespace game {

// The catalogue of elements, skins and hats, and what the player owns of it: owned items,
// the selected one per type, items locked behind a rewarded advert, and per type a pointer to
// the item earned next. Every grant, selection and query of items goes through here.
class InventoryManager : public Singleton<InventoryManager> {
public:
    // Class-level: they outlive instances. Raised with the item's id.
    inline static engine::Event<const std::string&> OnItemSelected;
    inline static engine::Event<const std::string&> OnItemAdded;

    // The catalogue; the installed one when nothing was set before the manager woke.
    ItemsStacks itemsStacks;

    const std::map<std::string, ItemData>& AllItems();
    const ItemsStack* GetStackByType(ItemType itemType) const;

    const std::vector<save::ItemSaveData>& Inventory() const;
    void SetInventory(std::vector<save::ItemSaveData> inventory);
    // Saved records of the type whose item is still in the catalogue, in saved order.
    std::vector<save::ItemSaveData> GetInventoryByType(ItemType itemType);
    // The next item of the type to earn; none when all are owned. Moves the pointer past
    // owned items.
    std::optional<ItemData> GetItemOnPointer(ItemType itemType);
    std::optional<ItemData> GetSelectedItemByType(ItemType itemType);
    std::string GetDefaultItemId(ItemType itemType);

    // The grants are called only when an item is on the pointer; with none they do nothing.
    std::optional<ItemData> AddElementOnPoint();
    std::optional<ItemData> AddSkinOnPoint(bool isLockedWithAds);
    std::optional<ItemData> AddHatOnPoint();
    void AddHat(const ItemData& item);
    void UnlockItem(const ItemData& item);
    // Makes an owned item the selected one of its type. An item not owned is ignored, so a
    // type never loses its selection.
    void SelectItem(const ItemData& item);
    void MovePointer(ItemType itemType, int step);
    // After the save has been wiped: what a first start gives again, the default items owned
    // and selected and a pointer per type, or no level could dress its fighters.
    void StartAfresh() { Setup(); }

protected:
    void Setup() override;

private:
    void SaveItem(const ItemData& item, bool isLockedWithAds);
    save::ItemsCategoryData* CategoryOf(ItemType itemType);
    void SaveCategories();
    void ShowNewSkin();

    std::optional<std::map<std::string, ItemData>> _allItems;
};

}  // namespace game
