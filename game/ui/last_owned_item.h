#pragma once

#include <optional>

#include "game/core/item_type.h"
#include "game/economy/item_data.h"

namespace game {

// The catalogue entry of the item of the type granted last: the reward screens show the item
// the level has just brought. None when nothing of the type is owned.
std::optional<ItemData> LastOwnedItem(ItemType itemType);

}  // namespace game
