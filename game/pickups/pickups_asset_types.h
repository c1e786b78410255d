#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// What the fighter picks up on the road: elements, their spawners and roulettes, money and
// adrenalin.
void RegisterPickupsAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
