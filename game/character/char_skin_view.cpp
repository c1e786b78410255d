/*
 * Shows a skin, with a hat id from the inventory, or a given hat on the linked figure; the
 * figure's own task is returned, or one holding an error when no figure is linked.
 */
#include "game/character/char_skin_view.h"

#include "game/character/char_visual_manager.h"
#include "game/economy/inventory_manager.h"

namespace game {
namespace {

engine::Task<void> NoFigure() {
    return engine::Task<void>::FromResult(engine::Error{"CharSkinView: no figure to show"});
}

}  // namespace

engine::Task<void> CharSkinView::ShowSkin(ESkin skin, bool isShowHat) {
    CharVisualManager* figure = charVisualManager.get();
    if (figure == nullptr) return NoFigure();
    InventoryManager& inventory = InventoryManager::Instance();
    std::string hatId = inventory.GetDefaultItemId(ItemType::Hats);
    if (isShowHat) {
        // With nothing selected the id is emptied; the default fetched above is used only when
        // isShowHat is false.
        const auto selected = inventory.GetSelectedItemByType(ItemType::Hats);
        hatId = selected ? selected->id : std::string();
    }
    return figure->Initiate(skin, {}, {}, hatId);
}

engine::Task<void> CharSkinView::ShowHat(const std::string& hatId) {
    CharVisualManager* figure = charVisualManager.get();
    return figure ? figure->EquipHat(hatId) : NoFigure();
}

}  // namespace game
