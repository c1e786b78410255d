/*
 * Hands out copies of a stack's lists with repeated ids dropped, leaving the stored lists
 * untouched. The order matters: the saved pointer of a type is a position in ItemsData, so
 * reordering or inserting items changes which one it means.
 */
#include "game/economy/items_stack.h"

#include <set>

namespace game {
namespace {

std::vector<ItemData> WithoutRepeats(const std::vector<ItemData>& items) {
    std::vector<ItemData> unique;
    std::set<std::string> seen;
    for (const ItemData& item : items) {
        if (seen.insert(item.id).second) unique.push_back(item);
    }
    return unique;
}

}  // namespace

std::vector<ItemData> ItemsStack::DefaultItemsData() const {
    return WithoutRepeats(defaultItemsData);
}

std::vector<ItemData> ItemsStack::ItemsData() const {
    return WithoutRepeats(itemsData);
}

std::vector<ItemData> ItemsStack::AllItemsData() const {
    // Repeats are dropped within each list but not between the two: an id in both appears twice
    // here.
    std::vector<ItemData> all = DefaultItemsData();
    for (ItemData& item : ItemsData()) all.push_back(std::move(item));
    return all;
}

}  // namespace game
