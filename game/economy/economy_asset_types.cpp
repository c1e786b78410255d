/*
 * Ties type names to the economy's classes: the item stack as an asset type, the element, hat,
 * chest and road key classes as components.
 */
#include "game/economy/economy_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/economy/add_elements_manager.h"
#include "game/economy/add_hats_manager.h"
#include "game/economy/chests_manager.h"
#include "game/economy/chests_road_keys.h"
#include "game/economy/items_stack.h"

namespace game {

void RegisterEconomyAssetTypes(engine::assets::AssetDatabase& database) {
    // itemType is required because a stack without it would keep the struct's default and pass for
    // a stack of elements.
    database.RegisterType<ItemsStack>("ItemsStack", {.required = {"itemType", "itemsData"}});
    auto& components = database.components();
    components.Register<AddElementsManager>("AddElementsManager");
    components.Register<AddHatsManager>("AddHatsManager");
    components.Register<ChestsManager>("ChestsManager");
    components.Register<ChestsRoadKeys>("ChestsRoadKeys");
}

}  // namespace game
