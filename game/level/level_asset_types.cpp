/*
 * Makes the level's components and data records known to the asset database, each under a type
 * name and some with a list of fields the data must supply. Components go into the database's
 * component registry, while setup records and their lists are registered on the database itself.
 * Required fields are named for types that have no useful behaviour without them; the others cope
 * with unset fields or have defaults.
 */
#include "game/level/level_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/character/char_elements_asset_types.h"
#include "game/level/adrenalin_lifter.h"
#include "game/level/atmosphere.h"
#include "game/level/atmosphere_preset.h"
#include "game/level/barrel.h"
#include "game/level/camera_controller.h"
#include "game/level/camera_post_process.h"
#include "game/level/darkness_replacer.h"
#include "game/level/destructible_object.h"
#include "game/level/element.h"
#include "game/level/element_generator.h"
#include "game/level/element_spawner.h"
#include "game/level/elements_data_setup.h"
#include "game/level/elements_library.h"
#include "game/level/enemy_spawn.h"
#include "game/level/finish_controller.h"
#include "game/level/follow_transform.h"
#include "game/level/hat.h"
#include "game/level/key.h"
#include "game/level/level_progress.h"
#include "game/level/level_stage.h"
#include "game/level/lods.h"
#include "game/level/lods_controller.h"
#include "game/level/money_lifter.h"
#include "game/level/movement_obstacle.h"
#include "game/level/movement_trigger.h"
#include "game/level/object_capture.h"
#include "game/level/obstacle_setup_asset_type.h"
#include "game/level/obstacle_spawner.h"
#include "game/level/obstacles_library.h"
#include "game/level/particles_controller.h"
#include "game/level/path_manager.h"
#include "game/level/path_mesh_placer.h"
#include "game/level/path_object.h"
#include "game/level/path_object_placer.h"
#include "game/level/piece.h"
#include "game/level/player_spawn.h"
#include "game/level/player_spawn_controller.h"
#include "game/level/replace_object.h"
#include "game/level/road_builder.h"
#include "game/level/rocket.h"
#include "game/level/roulette.h"
#include "game/level/trampoline.h"
#include "game/level/triggers_processor.h"
#include "game/level/vfx_layer.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {

// The strings here are a contract with the asset data and are not checked by the compiler. A
// required name has to match the one passed to v in the type's Reflect, as "elementsDataSetup"
// does in ElementsLibrary, so the two must be changed together.
void RegisterLevelAssetTypes(engine::assets::AssetDatabase& database) {
    // Bound by reference so that the registrations below reach the database's own registry and not
    // a copy.
    auto& components = database.components();
    // PathObject builds its curve from road, so without that field there is no path to follow.
    components.Register<PathObject>("PathObject", {.required = {"road"}});
    components.Register<ElementGenerator>("ElementGenerator");
    components.Register<PathManager>("PathManager", {.required = {"paths"}});
    components.Register<PathObjectPlacer>("PathObjectPlacer", {.required = {"distance"}});
    components.Register<PathMeshPlacer>("PathMeshPlacer");
    // The character element types are registered by their own function; calling it here means that
    // one call to RegisterLevelAssetTypes covers them too.
    RegisterCharElementsAssetTypes(database);
    // A setup must name its element and its pick-up template. The layer preset, HUD icon, colour
    // and particles may be left out, which is why users of a setup test preset for null.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<ElementSetup>>(
        "ElementSetup", engine::assets::FieldRules{.required = {"element", "elementAsset"}}));
    // The list refers to ElementSetup records, the type registered just above.
    database.RegisterType(std::make_unique<LinkedRecordAssetType<ElementsDataSetup>>(
        "ElementsDataSetup", engine::assets::FieldRules{.required = {"characterElementsSetup"}}));
    // Without this reference the library has no setups at all unless they are set in code.
    components.Register<ElementsLibrary>("ElementsLibrary", {.required = {"elementsDataSetup"}});
    // The index decides which of the generator's points supplies the element, so each spawner has
    // to state its own.
    components.Register<ElementSpawner>("ElementSpawner", {.required = {"spawnerIndex"}});
    components.Register<ElementSpawnerRoulette>("ElementSpawnerRoulette");
    components.Register<Element>("Element");
    components.Register<PlayerSpawn>("PlayerSpawn");
    components.Register<PlayerSpawnController>("PlayerSpawnController");
    components.Register<FinishController>("FinishController", {.required = {"finishPlacer"}});
    components.Register<EnemySpawn>("EnemySpawn", {.required = {"enemyTemplates"}});
    components.Register<RoadBuilder>("RoadBuilder");
    // No field is required: without a secondaryTransform the controller skips the camera offset
    // and still follows its target.
    components.Register<CameraController>("CameraController");
    components.Register<VFXLayer>("VFXLayer");
    // Neither atmosphere component requires a field. Atmosphere's values have defaults, and
    // AtmospherePreset leaves the render environment alone when its settings are unset.
    components.Register<Atmosphere>("Atmosphere");
    components.Register<AtmospherePreset>("AtmospherePreset");
    components.Register<LodsController>("LodsController");
    components.Register<Lods>("Lods");
    components.Register<ParticlesController>("ParticlesController");
    components.Register<FollowTransform>("FollowTransform");
    components.Register<CameraPostProcess>("CameraPostProcess");
    components.Register<ObjectCapture>("ObjectCapture");
    // With no image linked, the replacer does nothing.
    components.Register<DarknessReplacer>("DarknessReplacer");
    components.Register<ReplaceObject>("ReplaceObject");
    components.Register<LevelStage>("LevelStage", {.required = {"playerTemplate"}});
    components.Register<LevelProgress>("LevelProgress");
    components.Register<TriggersProcessor>("TriggersProcessor");
    components.Register<MovementLinear>("MovementLinear");
    components.Register<MovementObstacle>("MovementObstacle");
    components.Register<MovementTrigger>("MovementTrigger");
    components.Register<DestructibleObject>("DestructibleObject");
    components.Register<Piece>("Piece");
    components.Register<MoneyLifter>("MoneyLifter", {.required = {"amountReceived"}});
    // Particles are optional here: without them the lifter still reacts to the player and switches
    // itself off.
    components.Register<AdrenalinLifter>("AdrenalinLifter");
    // Obstacle setups get their asset type from a factory function, unlike the other records here,
    // which use LinkedRecordAssetType directly.
    database.RegisterType(MakeObstacleSetupAssetType());
    database.RegisterType(std::make_unique<LinkedRecordAssetType<ObstaclesDataSetup>>(
        "ObstaclesDataSetup", engine::assets::FieldRules{.required = {"obstaclesSetup"}}));
    components.Register<ObstaclesLibrary>("ObstaclesLibrary", {.required = {"obstaclesDataSetup"}});
    // The spawner and the obstacles after it must state their obstacleType. Barrel, Rocket,
    // Roulette and Hat need root as well, while Trampoline and Key do not. Each entry carries its
    // own list, so a new obstacle has to repeat obstacleType.
    components.Register<ObstacleSpawner>("ObstacleSpawner", {.required = {"obstacleType"}});
    components.Register<Barrel>("Barrel", {.required = {"obstacleType", "root"}});
    components.Register<Rocket>("Rocket", {.required = {"obstacleType", "root"}});
    components.Register<Trampoline>("Trampoline", {.required = {"obstacleType"}});
    components.Register<Roulette>("Roulette", {.required = {"obstacleType", "root"}});
    components.Register<Key>("Key", {.required = {"obstacleType"}});
    components.Register<Hat>("Hat", {.required = {"obstacleType", "root"}});
}

}  // namespace game
