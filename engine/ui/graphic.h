#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine::ui {

// Something drawn in a rectangle: an image, a raw image or a text. Touches find the topmost
// graphic that is a raycast target. A selectable tints its graphic by its state; the renderer
// draws colour x tint, faded by the canvas groups above.
class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;

    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    Color DrawColor() const;

private:
    Color tint_{};
};

}  // namespace engine::ui
