#include "game/economy/economy_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/economy/items_stack.h"

namespace game {

void RegisterEconomyAssetTypes(engine::assets::AssetDatabase& database) {
    database.RegisterType<ItemsStack>("ItemsStack", {.required = {"itemType", "itemsData"}});
}

}  // namespace game
