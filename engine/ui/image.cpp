/*
 * Limits the fill amount, taking NaN as empty because clamping relies on comparisons.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

}  // namespace engine::ui
