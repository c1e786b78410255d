#pragma once

#include <string>

#include "game/core/item_type.h"

// What the inventory keeps on the device.
namespace game::save {

// One owned item.
struct ItemSaveData {
    std::string id;
    ItemType itemType{};
    // The item in use in its category; the first item saved in a category starts selected.
    bool isSelected = false;
    // Owned, but locked until an advert is watched.
    bool isRewarded = false;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("itemType", itemType);
        v("isSelected", isSelected);
        v("isRewarded", isRewarded);
    }
};

// One category of the inventory.
struct ItemsCategoryData {
    ItemType itemType{};
    // Index of the next item to unlock in the category.
    int pointerPosition = 0;

    template <class V>
    void Reflect(V& v) {
        v("itemType", itemType);
        v("pointerPosition", pointerPosition);
    }
};

// The new-item badge of the elements inventory button.
struct Element {
    bool showElement = false;

    template <class V>
    void Reflect(V& v) {
        v("showElement", showElement);
    }
};

// The new-item badge of the skins inventory button (skins and hats).
struct Skins {
    bool showSkins = false;

    template <class V>
    void Reflect(V& v) {
        v("showSkins", showSkins);
    }
};

}  // namespace game::save
