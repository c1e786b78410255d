/*
 * Fills an asset database with the loaders that the rest of the program relies on, by passing it
 * through one registration function per engine service and game area. The game session and both
 * icon tools call it right after creating their database and before their first load from it, so
 * they all understand the same assets.
 */
#include "app/game_asset_types.h"

#include "engine/anim/anim_assets.h"
#include "engine/assets/asset_database.h"
#include "engine/audio/audio_asset_types.h"
#include "engine/path/bezier_path_asset.h"
#include "engine/physics/physics_assets.h"
#include "engine/render/render_assets.h"
#include "engine/ui/ui_assets.h"
#include "game/audio/audio_asset_types.h"
#include "game/character/character_asset_types.h"
#include "game/combat/combat_asset_types.h"
#include "game/core/core_asset_types.h"
#include "game/economy/economy_asset_types.h"
#include "game/elements/elements_asset_types.h"
#include "game/look/look_asset_types.h"
#include "game/obstacles/obstacles_asset_types.h"
#include "game/persistence/persistence_asset_types.h"
#include "game/pickups/pickups_asset_types.h"
#include "game/remote/remote_asset_types.h"
#include "game/road/road_asset_types.h"
#include "game/room/room_asset_types.h"
#include "game/scenes/scenes_asset_types.h"
#include "game/stage/stage_asset_types.h"
#include "game/ui/ui_anim_asset_types.h"
#include "game/ui/ui_asset_types.h"

namespace app {

// The database is only borrowed for the length of the call. Nothing is returned, so callers go
// straight on to loading, and a problem with an asset shows up in the result of that load.
void RegisterGameAssetTypes(engine::assets::AssetDatabase& database) {
    engine::anim::RegisterAnimationAssets(database);
    engine::audio::RegisterAudioAssetTypes(database);
    engine::RegisterBezierPathAsset(database);
    engine::RegisterPhysicsAssets(database);
    engine::render::RegisterRenderAssets(database);
    engine::ui::RegisterUiAssets(database);
    // The game's own areas follow the engine's services. An area left out of this list would be
    // missing from the game and from the icon tools alike, since they register nothing else
    // themselves.
    game::RegisterCoreAssetTypes(database);
    game::RegisterPersistenceAssetTypes(database);
    game::RegisterRemoteAssetTypes(database);
    game::RegisterScenesAssetTypes(database);
    game::RegisterEconomyAssetTypes(database);
    game::RegisterElementsAssetTypes(database);
    game::RegisterRoadAssetTypes(database);
    game::RegisterObstaclesAssetTypes(database);
    game::RegisterCharacterAssetTypes(database);
    game::RegisterCombatAssetTypes(database);
    game::RegisterPickupsAssetTypes(database);
    game::RegisterLookAssetTypes(database);
    game::RegisterStageAssetTypes(database);
    game::RegisterRoomAssetTypes(database);
    game::RegisterGameAudioAssetTypes(database);
    game::RegisterUiAnimAssetTypes(database);
    game::RegisterUiAssetTypes(database);
}

}  // namespace app
