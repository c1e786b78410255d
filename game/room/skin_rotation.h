#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// Dragging over the room's picture turns the fighter, against the drag: at the default
// speed half a degree per pixel.
class SkinRotation : public engine::Component, public engine::ui::DragHandler {
public:
    float speed = 0.5f;

    template <class V>
    void Reflect(V& v) {
        v("speed", speed);
    }

    void OnDrag(engine::ui::PointerEventData& event) override;
};

}  // namespace game
