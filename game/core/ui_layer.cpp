#include "game/core/ui_layer.h"

namespace game {

engine::ui::RectTransform* UILayer::RectTransform() {
    if (engine::ui::RectTransform* cached = rect_.Get()) return cached;
    if (const UILayer* layer = Instance()) {
        rect_ = layer->GetComponent<engine::ui::RectTransform>();
    }
    return rect_.Get();
}

}  // namespace game
