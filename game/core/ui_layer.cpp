/*
 * Caches the layer's rectangle found through Instance(); while the handle is empty, each call
 * looks again.
 */
#include "game/core/ui_layer.h"

namespace game {

engine::ui::RectTransform* UILayer::RectTransform() {
    if (engine::ui::RectTransform* cached = _rect.Get()) return cached;
    if (const UILayer* layer = Instance()) {
        _rect = layer->GetComponent<engine::ui::RectTransform>();
    }
    return _rect.Get();
}

}  // namespace game
