/*
 * Registers the seven balancing asset types and the two publisher components with the asset
 * database, under the names that data files use for them.
 */
#include "game/remote/remote_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/remote/add_hats_manager_data.h"
#include "game/remote/chests_manager_data.h"
#include "game/remote/element_generator_data.h"
#include "game/remote/enemies_list_data.h"
#include "game/remote/enemy_pumping_data.h"
#include "game/remote/level_sequence_data.h"
#include "game/remote/player_pumping_data.h"
#include "game/remote/publisher_flow.h"
#include "game/remote/publisher_soft_currency.h"

namespace game {

void RegisterRemoteAssetTypes(engine::assets::AssetDatabase& database) {
    // Shared by the seven asset types: a file has to carry its record under "data", while the
    // "json" text that RemoteDataAsset also reflects is not listed as required.
    const engine::assets::FieldRules rules{.required = {"data"}};
    database.RegisterType<EnemyPumpingSetup>("EnemyPumpingSetup", rules);
    database.RegisterType<PlayerPumpingSetup>("PlayerPumpingSetup", rules);
    database.RegisterType<ElementGeneratorSetup>("ElementGeneratorSetup", rules);
    database.RegisterType<EnemiesListSetup>("EnemiesListSetup", rules);
    // This record's header declares no Setup alias, so the template is spelled out; the registered
    // name still follows the pattern of the others.
    database.RegisterType<RemoteDataAsset<LevelSequenceData>>("LevelSequenceSetup", rules);
    database.RegisterType<ChestsManagerSetup>("ChestsManagerSetup", rules);
    database.RegisterType<AddHatsManagerSetup>("AddHatsManagerSetup", rules);
    database.components().Register<PublisherFlow>("PublisherFlow");
    database.components().Register<PublisherSoftCurrency>("PublisherSoftCurrency");
}

}  // namespace game
