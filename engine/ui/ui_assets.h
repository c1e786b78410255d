#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace engine::ui {

// The toolkit's placement, canvas, group and image components, for templates and scenes.
// Screens build their elements in code; a scene names the canvas they go under, and can hold
// plain elements of its own (a full-screen cover, a bar).
void RegisterUiAssets(assets::AssetDatabase& database);

}  // namespace engine::ui
