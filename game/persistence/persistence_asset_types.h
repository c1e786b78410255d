#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The save data's side of the level flow, for scenes.
void RegisterPersistenceAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
