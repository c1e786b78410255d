/*
 * Picks the canvas scaler's match once, on waking: 0 for width, 1 for height.
 */
#include "game/ui/canvas_scale_controller.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

void CanvasScaleController::Awake() {
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (scaler == nullptr) return;
    const engine::Vector2 screen = world().input().screenSize();
    // 1080 by 2400 gives 0.45, below 0.5625, so width wins; a zero height falls to the height
    // match.
    const bool isNarrow = screen.y > 0.0f && screen.x / screen.y < kReferenceAspect;
    scaler->SetMatchWidthOrHeight(isNarrow ? 0.0f : 1.0f);
}

}  // namespace game
