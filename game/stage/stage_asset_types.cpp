/*
 * Adds the stage's seven components to the database's component registry, each under a string
 * equal to its class name, some with fields they require.
 */
#include "game/stage/stage_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/stage/enemy_spawn.h"
#include "game/stage/finish_controller.h"
#include "game/stage/level_progress.h"
#include "game/stage/level_stage.h"
#include "game/stage/player_road_runner.h"
#include "game/stage/player_spawn.h"
#include "game/stage/player_spawn_controller.h"

namespace game {

void RegisterStageAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<PlayerSpawn>("PlayerSpawn");
    components.Register<PlayerSpawnController>("PlayerSpawnController");
    components.Register<EnemySpawn>("EnemySpawn", {.required = {"enemyTemplates"}});
    // The placer is required because the finish distance is 0 without it. The enemy template is
    // not, as Awake simply makes no boss when it is unset.
    components.Register<FinishController>("FinishController", {.required = {"finishPlacer"}});
    components.Register<LevelStage>("LevelStage", {.required = {"playerTemplate"}});
    components.Register<LevelProgress>("LevelProgress");
    components.Register<PlayerRoadRunner>("PlayerRoadRunner");
}

}  // namespace game
