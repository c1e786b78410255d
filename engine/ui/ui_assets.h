#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace engine::ui {

// The toolkit's placement and canvas components, for templates and scenes. Screens build
// their elements in code; a scene only names the canvas they go under.
void RegisterUiAssets(assets::AssetDatabase& database);

}  // namespace engine::ui
