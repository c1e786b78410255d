#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The panel manager, the result screens and their parts, and the canvas helpers.
void RegisterUiAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
