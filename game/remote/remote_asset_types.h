#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The design-time assets that hold the authored default of each balancing record.
void RegisterRemoteAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
