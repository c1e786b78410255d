/*
 * Turns a hat's id into its template by way of the inventory's catalogue and hands that template
 * to the scene's loader. LoadHat repeats the HasHat check itself, so a caller that skipped it gets
 * a failed task for an unknown hat.
 */
#include "game/economy/catalogue_road_hats.h"

#include "engine/assets/asset_database.h"
#include "game/economy/inventory_manager.h"
#include "game/scenes/addressable_assets_loader.h"
#include "game/scenes/game_content.h"

namespace game {

// Gives an empty template id for an unknown item and for an item that is not a hat; HasHat takes
// that as no model.
std::string CatalogueRoadHats::TemplateOf(const std::string& id) {
    const auto& items = InventoryManager::Instance().AllItems();
    const auto item = items.find(id);
    if (item == items.end() || item->second.itemType != ItemType::Hats) return {};
    return item->second.templateId;
}

bool CatalogueRoadHats::HasHat(const std::string& id) const {
    const std::string templateId = TemplateOf(id);
    GameContent* content = GameContent::Installed();
    return !templateId.empty() && content && content->database().Exists(templateId);
}

engine::Task<engine::ObjectHandle> CatalogueRoadHats::LoadHat(const std::string& id,
                                                              engine::Transform& parent) {
    AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
    if (loader == nullptr || !HasHat(id)) {
        // The failure travels inside the task, so a missing loader and a missing hat reach the
        // caller in the same way.
        engine::TaskSource<engine::ObjectHandle> failed;
        failed.Fail("hat '" + id + "': no model to load");
        return failed.task();
    }
    return loader->LoadTemplate({TemplateOf(id)}, &parent, true);
}

}  // namespace game
