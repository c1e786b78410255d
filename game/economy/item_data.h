#pragma once

#include <string>

#include "game/core/e_element.h"
#include "game/core/e_skin.h"
#include "game/core/item_type.h"

namespace game {

// One collectable item of the catalogue. Elements carry their element and skins their skin;
// a hat is known by its id alone. Code tells the kinds apart by itemType.
struct ItemData {
    std::string id;  // unique across all types; what the save data stores
    ItemType itemType = ItemType::Elements;
    std::string itemName;
    std::string icon;  // how the icon is drawn: a symbol or letter and the item's colour
    std::string iconOutlined;
    std::string color;  // "#RRGGBB": the item's colour on icons, pick-ups and layers
    EElement elementType = EElement::None;
    ESkin skin = ESkin::None;
    std::string templateId;  // what is shown on the road or worn: a template asset id

    EElement ElementType() const { return elementType; }
    ESkin Skin() const { return skin; }

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("itemType", itemType);
        v("itemName", itemName);
        v("icon", icon);
        v("iconOutlined", iconOutlined);
        v("color", color);
        v("elementType", elementType);
        v("skin", skin);
        v("templateId", templateId);
    }
};

}  // namespace game
