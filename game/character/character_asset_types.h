#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The fighters: their setup assets and every component of a fighter template (element layers
// among them); the road zones that slow them, with their setups.
void RegisterCharacterAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
