/*
 * Makes the room's two component classes known to the asset database, each under a string equal to
 * its class name.
 */
#include "game/room/room_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/room/skin_rotation.h"
#include "game/room/skins_room_controller.h"

namespace game {

void RegisterRoomAssetTypes(engine::assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<SkinsRoomController>("SkinsRoomController");
    components.Register<SkinRotation>("SkinRotation");
}

}  // namespace game
