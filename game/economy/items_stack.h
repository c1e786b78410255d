#pragma once

#include <string>
#include <vector>

#include "game/economy/item_data.h"

namespace game {

// The catalogue of one item type: what a new player owns, then what is earned, in order.
struct ItemsStack {
    std::string itemName;
    ItemType itemType = ItemType::Elements;
    std::vector<ItemData> defaultItemsData;
    std::vector<ItemData> itemsData;

    // New lists without repeated ids (first occurrence kept, order kept).
    std::vector<ItemData> DefaultItemsData() const;
    std::vector<ItemData> ItemsData() const;
    // DefaultItemsData followed by ItemsData.
    std::vector<ItemData> AllItemsData() const;

    template <class V>
    void Reflect(V& v) {
        v("itemName", itemName);
        v("itemType", itemType);
        v("defaultItemsData", defaultItemsData);
        v("itemsData", itemsData);
    }
};

}  // namespace game
