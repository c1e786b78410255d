#pragma once

namespace game {

// The inventory's categories.
enum class ItemType { Elements = 0, Skins = 1, Hats = 2 };

}  // namespace game
