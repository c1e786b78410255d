#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/text.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

float Canvas::unitScale() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler != nullptr && scaler->enabled()) {
        return scaler->ScaleFactorFor(world().input().screenSize());
    }
    return scaleFactor > 0.0f ? scaleFactor : 1.0f;
}

Vector2 Canvas::size() const {
    return world().input().screenSize() / unitScale();
}

RectFrame Canvas::screenFrame() const {
    const Vector2 screen = world().input().screenSize();
    return {{0.0f, 0.0f, screen.x, screen.y}, Vector2(unitScale())};
}

void Canvas::LateUpdate() {
    if (!isRootCanvas()) return;
    Text::MarkChangedSizes();
    // The screen and the scaler's settings are read here rather than marked where they change.
    const Vector2 screen = world().input().screenSize();
    const float scale = unitScale();
    const std::uint64_t version = LayoutVersion();
    if (version == laidOutVersion_ && screen == laidOutScreen_ && scale == laidOutUnitScale_) {
        return;
    }
    // Taken before the pass: what the pass itself moves is laid out once more next frame,
    // as it was when every frame laid out.
    laidOutVersion_ = version;
    laidOutScreen_ = screen;
    laidOutUnitScale_ = scale;
    RebuildLayout(gameObject());
    ++layoutPasses_;
}

}  // namespace engine::ui
