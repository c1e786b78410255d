#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The level sequence and its packs, locations and levels, and the components of the
// persistent and level scenes that files may name.
void RegisterScenesAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
