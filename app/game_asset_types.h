#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace app {

// Every asset type and scene component of the engine's services and the game's areas.
void RegisterGameAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace app
