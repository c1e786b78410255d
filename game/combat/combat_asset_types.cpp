/*
 * Makes the combat components and data records known to the asset database under the names that
 * assets use for them. Components go into the database's component registry, while plain records
 * such as EnemySetup are registered on the database itself.
 */
#include "game/combat/combat_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/character/char_visual_manager.h"
#include "game/character/pawn.h"
#include "game/combat/combat_fighter.h"
#include "game/combat/enemies_list_manager.h"
#include "game/combat/enemy.h"
#include "game/combat/enemy_controller.h"
#include "game/combat/enemy_pumping_controller.h"
#include "game/combat/offline_income.h"
#include "game/combat/offline_income_controller.h"
#include "game/combat/player_pumping_controller.h"

namespace game {

void RegisterCombatAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<PlayerPumpingController>("PlayerPumpingController");
    components.Register<EnemyPumpingController>("EnemyPumpingController");
    components.Register<EnemiesListManager>("EnemiesListManager");
    components.Register<CombatFighter>("CombatFighter");
    components.Register<EnemyController>("EnemyController");
    // The required list holds member names as strings, so renaming a member means changing its
    // entry here too.
    components.Register<Enemy>("Enemy", {.required = {"setup"}});
    database.RegisterType<EnemySetup>("EnemySetup");
    components.Register<OfflineIncomeController>("OfflineIncomeController",
                                                 {.required = {"offlineIncome"}});
    // All five of these members are listed as required, so an OfflineIncome asset is expected to
    // spell out each one.
    database.RegisterType<OfflineIncome>(
        "OfflineIncome", {.required = {"maxTimeOffline", "timeStartIncome", "reductionFactor",
                                       "currencyMultiplier", "timeStartButton"}});
}

}  // namespace game
