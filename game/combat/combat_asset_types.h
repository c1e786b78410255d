#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// Upgrades and the boss roster, for level scenes.
void RegisterCombatAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
