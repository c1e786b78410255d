#include "game/ui/inventory_progress_bar.h"

#include <string>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "game/ui/easings.h"

namespace game {

void InventoryProgressBar::Initiate(float currentPosition, float targetPosition,
                                    const std::string& element) {
    if (itemIcon) itemIcon->sprite = element;
    SetFill(currentPosition, false);
    StartCoroutine(Process(currentPosition, targetPosition));
}

void InventoryProgressBar::SetFill(float fill, bool withPercentSign) {
    if (itemBar) itemBar->SetFillAmount(fill);
    if (itemBarText) {
        itemBarText->text =
            std::to_string(engine::math::RoundToInt(fill * 100.0f)) + (withPercentSign ? "%" : "");
    }
}

engine::Coroutine InventoryProgressBar::Process(float currentPosition, float targetPosition) {
    co_await engine::WaitSeconds(animationDelay);
    float t = 0.0f;
    while (t < animationTime) {
        t += world().time().deltaTime();
        const float eased = Easings::Interpolate(t / animationTime, animFunction);
        SetFill(engine::math::Lerp(currentPosition, targetPosition, eased), true);
        co_await engine::NextFrame();
    }
    SetFill(targetPosition, true);
}

}  // namespace game
