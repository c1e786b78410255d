#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The level flow's components, for level scenes.
void RegisterCoreAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
