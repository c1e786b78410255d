#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The item catalogue's stacks.
void RegisterEconomyAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
