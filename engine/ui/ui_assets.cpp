/*
 * Binds five UI component types to the names that stored templates and scenes give them. Each
 * string is the lookup key for its type, so renaming one breaks data that still uses the old name.
 */
#include "engine/ui/ui_assets.h"

#include "engine/assets/asset_database.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RegisterUiAssets(assets::AssetDatabase& database) {
    auto& components = database.components();
    components.Register<RectTransform>("RectTransform");
    components.Register<Canvas>("Canvas");
    components.Register<CanvasScaler>("CanvasScaler");
    components.Register<CanvasGroup>("CanvasGroup");
    components.Register<Image>("Image");
}

}  // namespace engine::ui
