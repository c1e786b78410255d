/*
 * Registers the obstacle assets and components with the asset database, under the names by which
 * content refers to them. Asset types go to the database itself and components to its component
 * registry, some with a list of fields that their data must contain. Those field names have to
 * match the ones given in each type's Reflect.
 */
#include "game/obstacles/obstacles_asset_types.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "game/obstacles/barrel.h"
#include "game/obstacles/destructible_object.h"
#include "game/obstacles/hat.h"
#include "game/obstacles/key.h"
#include "game/obstacles/movement_linear.h"
#include "game/obstacles/movement_obstacle.h"
#include "game/obstacles/movement_trigger.h"
#include "game/obstacles/obstacle_setup_asset_type.h"
#include "game/obstacles/obstacle_spawner.h"
#include "game/obstacles/obstacles_data_setup.h"
#include "game/obstacles/obstacles_library.h"
#include "game/obstacles/piece.h"
#include "game/obstacles/rocket.h"
#include "game/obstacles/trampoline.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {

void RegisterObstaclesAssetTypes(engine::assets::AssetDatabase& database) {
    database.RegisterType(MakeObstacleSetupAssetType());
    // ObstaclesDataSetup supplies a Link step, where the listed setups are loaded and indexed by
    // kind.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<ObstaclesDataSetup>>(
        "ObstaclesDataSetup", engine::assets::FieldRules{.required = {"obstaclesSetup"}}));
    auto& components = database.components();
    // Content has to name the data; a library built in code can be given it through
    // SetObstaclesDataSetup instead.
    components.Register<ObstaclesLibrary>("ObstaclesLibrary", {.required = {"obstaclesDataSetup"}});
    // The movementTrigger may be left out: the spawner then starts its obstacle itself.
    components.Register<ObstacleSpawner>("ObstacleSpawner", {.required = {"obstacleType"}});
    // Nothing is required here, since the defaults are usable: speed, height and offset 0, which
    // stands still on the road line.
    components.Register<MovementLinear>("MovementLinear");
    components.Register<MovementObstacle>("MovementObstacle");
    components.Register<MovementTrigger>("MovementTrigger");
    components.Register<DestructibleObject>("DestructibleObject");
    components.Register<Piece>("Piece");
    // The kind is required because the default, None, has no setup to take a speed or delay from.
    components.Register<Barrel>("Barrel", {.required = {"obstacleType", "root"}});
    components.Register<Rocket>("Rocket", {.required = {"obstacleType", "root"}});
    components.Register<Trampoline>("Trampoline", {.required = {"obstacleType"}});
    components.Register<Key>("Key", {.required = {"obstacleType"}});
    components.Register<Hat>("Hat", {.required = {"obstacleType", "root"}});
}

}  // namespace game
