/*
 * Loads the item stacks, checks them and holds one installed list for the whole program. Load only
 * returns the stacks; Install has to be called with them before Installed gives anything but an
 * empty list. The first problem found ends the load with an error naming the file and member, so a
 * partly checked catalogue is never returned.
 */
#include "game/economy/items_catalogue.h"

#include <set>
#include <string>
#include <utility>

#include "engine/assets/asset_database.h"

namespace game {
namespace {

ItemsStacks& InstalledStacks() {
    // Created at first use, so it does not depend on the order in which static objects of other
    // files are built.
    static ItemsStacks stacks;
    return stacks;
}

// What the types of the database cannot check: ids unique across the catalogue, every item of
// its stack's type, elements and skins naming theirs.
engine::Result<void> CheckItems(const std::string& file, const std::string& member,
                                const std::vector<ItemData>& items, ItemType stackType,
                                std::set<std::string>& ids) {
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemData& item = items[i];
        // The quote opened here is closed by each message below, giving for example: member
        // 'itemsData[2].id': an item needs an id.
        const std::string where = file + ": member '" + member + "[" + std::to_string(i) + "]";
        if (item.id.empty()) return engine::Error{where + ".id': an item needs an id"};
        // The set is shared by both lists of every stack, since the inventory looks items up by id
        // without regard to type; insert reports false for an id already seen.
        if (!ids.insert(item.id).second) {
            return engine::Error{where + ".id': '" + item.id + "' is used twice"};
        }
        if (item.itemType != stackType) {
            return engine::Error{where + ".itemType': differs from the stack's itemType"};
        }
        // None is the default of the field, so an element left out of the asset is caught here, as
        // is a skin below.
        if (stackType == ItemType::Elements && item.elementType == EElement::None) {
            return engine::Error{where + ".elementType': an element item needs its element"};
        }
        if (stackType == ItemType::Skins && item.skin == ESkin::None) {
            return engine::Error{where + ".skin': a skin item needs its skin"};
        }
    }
    return {};
}

}  // namespace

engine::Result<ItemsStacks> ItemsCatalogue::Load(engine::assets::AssetDatabase& database) {
    ItemsStacks stacks;
    std::set<std::string> ids;
    for (const char* id : {"catalogue/elements", "catalogue/skins", "catalogue/hats"}) {
        auto stack = database.Load<ItemsStack>(id);
        // A missing or unreadable stack fails the whole load rather than leaving its type without
        // items.
        if (!stack) return engine::Error{stack.error()};
        const ItemsStack& loaded = *stack.value();
        const std::string file = database.FileOf(id).string();
        for (const auto& [member, items] : {std::pair{"defaultItemsData", &loaded.defaultItemsData},
                                            std::pair{"itemsData", &loaded.itemsData}}) {
            if (auto checked = CheckItems(file, member, *items, loaded.itemType, ids); !checked) {
                return engine::Error{checked.error()};
            }
        }
        // Moved only now, as the loop above still reads the stack through the loaded reference.
        stacks.push_back(std::move(stack).value());
    }
    return stacks;
}

void ItemsCatalogue::Install(ItemsStacks stacks) {
    // Replaces the former list; an inventory manager that has already copied it keeps its own
    // shared stacks.
    InstalledStacks() = std::move(stacks);
}

const ItemsStacks& ItemsCatalogue::Installed() {
    return InstalledStacks();
}

}  // namespace game
