#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The obstacles on the road, their library and spawners, and the keys and hats that lie there.
void RegisterObstaclesAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
