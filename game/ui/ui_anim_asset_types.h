#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// Registers the animation kit's components (UiAnimation, ObjectAnimation, AnimRotation) that
// scenes and templates may hold.
void RegisterUiAnimAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
