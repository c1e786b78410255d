/*
 * Turns a screen size into one canvas scale by blending the width and height ratios as logarithms.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    // Keeps zero and negative sizes out of the divisions and logarithms.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float match = math::Clamp01(matchWidthOrHeight_);
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // Ratios 2 and 0.5 have logs 1 and -1; at match 0.5 they blend to 0, giving scale 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine::ui
