#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The item catalogue's stacks and the element and hat reward managers.
void RegisterEconomyAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
