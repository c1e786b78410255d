#pragma once

#include "engine/math/math.h"
#include "engine/ui/layout_input.h"

namespace engine::ui {

// Something drawn in a rectangle: an image, a raw image or a text. Touches find the topmost
// graphic that is a raycast target. A selectable tints its graphic by its state; the renderer
// draws colour x tint, faded by the canvas groups above.
class Graphic : public LayoutInput {
public:
    Color color{};

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);

    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    Color DrawColor() const;

protected:
    bool raycastTarget_ = true;  // read from assets by the graphics' Reflect

private:
    Color tint_{};
};

}  // namespace engine::ui
