#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The skins room: its controller and the drag that turns its fighter.
void RegisterRoomAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
