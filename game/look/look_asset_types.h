#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// How a level is seen: camera, atmosphere, darkness, levels of detail and ambient particles.
void RegisterLookAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
