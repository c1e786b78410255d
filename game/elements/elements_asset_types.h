#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// What each element is and gives: its design data, the layer looks, and the level's elements plan.
void RegisterElementsAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
