#pragma once

#include "engine/math/math.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/layout_version.h"

namespace engine::ui {

// Scales a canvas so that a layout made for the reference resolution fits any screen:
// matchWidthOrHeight 0 keeps the reference width across the screen, 1 the reference height,
// values between blend the two (geometrically, so 0.5 halves the difference in scale).
class CanvasScaler : public LayoutInput {
public:
    template <class V>
    void Reflect(V& v) {
        v("referenceResolution", referenceResolution_);
        v("matchWidthOrHeight", matchWidthOrHeight_);
    }

    Vector2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Each marks the layout changed when the value differs.
    void SetReferenceResolution(Vector2 resolution) {
        SetLayoutValue(referenceResolution_, resolution);
    }
    void SetMatchWidthOrHeight(float match) { SetLayoutValue(matchWidthOrHeight_, match); }

    float ScaleFactorFor(Vector2 screenSize) const;

private:
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.0f;
};

}  // namespace engine::ui
