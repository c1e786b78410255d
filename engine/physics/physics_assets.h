#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace engine {

// Colliders and rigid bodies, for templates and scenes.
void RegisterPhysicsAssets(assets::AssetDatabase& database);

}  // namespace engine
