/*
 * Announces changes of the touch flag and computes the colour to draw.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/layout_version.h"

#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Graphic::SetRaycastTarget(bool target) {
    if (target == raycastTarget_) return;
    raycastTarget_ = target;
    MarkTouchAreasChanged();
}

Color Graphic::DrawColor() const {
    // Looked up on every call, so changed group alphas show without notifying the graphic.
    const float fade = InheritedGroupState(gameObject()).alpha;
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * fade};
}

}  // namespace engine::ui
