#pragma once

#include <memory>
#include <vector>

#include "engine/core/result.h"
#include "game/economy/items_stack.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

using ItemsStacks = std::vector<std::shared_ptr<const ItemsStack>>;

// The shipped catalogue: loaded from its assets once at start-up and installed, so every
// inventory manager, found in a scene or made on first use, starts from the same stacks.
class ItemsCatalogue {
public:
    // catalogue/elements, catalogue/skins and catalogue/hats, in that order.
    static engine::Result<ItemsStacks> Load(engine::assets::AssetDatabase& database);

    static void Install(ItemsStacks stacks);
    static const ItemsStacks& Installed();
};

}  // namespace game
