#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// The level's stage: the fighters' spawns, the finish, the level's progress and the ports the flow
// and the road reach it by.
void RegisterStageAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
