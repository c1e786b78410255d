#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The element layers: "CharLayerPreset" records and the components "CharElements",
// "CharLayersController", "CharLayerSlot" and "HeroController".
void RegisterCharElementsAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
