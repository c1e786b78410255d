#pragma once

#include "engine/math/math.h"
#include "engine/ui/layout_input.h"

namespace engine::ui {

// Scales a canvas so that a layout made for the reference resolution fits any screen:
// matchWidthOrHeight 0 keeps the reference width across the screen, 1 the reference height,
// values between blend the two (geometrically, so 0.5 halves the difference in scale).
class CanvasScaler : public LayoutInput {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    template <class V>
    void Reflect(V& v) {
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }

    float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine::ui
