#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"

namespace engine::ui {

Color Graphic::DrawColor() const {
    const float fade = InheritedGroupState(gameObject()).alpha;
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * fade};
}

}  // namespace engine::ui
