#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The road: its path, meshes and placers, its triggers and the effects layer.
void RegisterRoadAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
