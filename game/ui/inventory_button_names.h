#pragma once

#include <string>

// The object names of the inventory's buttons: what the bot and tests press.
namespace game::inventory_buttons {

inline constexpr const char* kElements = "InventoryElementsButton";
inline constexpr const char* kSkins = "InventorySkinsButton";
inline constexpr const char* kClose = "InventoryCloseButton";
inline constexpr const char* kUnlockElements = "InventoryUnlockElementsButton";

// "Cell_skin_shark": the cell showing that item.
inline std::string Cell(const std::string& itemId) {
    return "Cell_" + itemId;
}
// "Tab_Hats": the header of the tab holding that stack.
inline std::string Tab(const std::string& stackName) {
    return "Tab_" + stackName;
}

}  // namespace game::inventory_buttons
