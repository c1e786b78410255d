#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The fighters: their setup assets and every component of a fighter template.
void RegisterCharacterAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
