/*
 * Registers PlayerDataFlow with the database's component registry under a text name, which scene
 * data relies on.
 */
#include "game/persistence/persistence_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/persistence/player_data_flow.h"

namespace game {

void RegisterPersistenceAssetTypes(engine::assets::AssetDatabase& database) {
    database.components().Register<PlayerDataFlow>("PlayerDataFlow");
}

}  // namespace game
