/*
 * Ties the pick-up component classes to the type names that assets use for them, with the fields
 * an asset has to supply.
 */
#include "game/pickups/pickups_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/pickups/adrenalin_lifter.h"
#include "game/pickups/element.h"
#include "game/pickups/element_spawner.h"
#include "game/pickups/element_spawner_roulette.h"
#include "game/pickups/money_lifter.h"
#include "game/pickups/roulette.h"

namespace game {

void RegisterPickupsAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<Element>("Element");
    // The required name is the key that Reflect passes, so a rename has to be made in both places.
    components.Register<ElementSpawner>("ElementSpawner", {.required = {"spawnerIndex"}});
    // No index is required: Start does not spawn for this type, and the roulette passes its own
    // spawnIndex.
    components.Register<ElementSpawnerRoulette>("ElementSpawnerRoulette");
    components.Register<Roulette>("Roulette", {.required = {"obstacleType", "root"}});
    components.Register<MoneyLifter>("MoneyLifter", {.required = {"amountReceived"}});
    components.Register<AdrenalinLifter>("AdrenalinLifter");
}

}  // namespace game
