#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The road and what is placed along it.
void RegisterLevelAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
