/*
 * Draws a fill fraction on a bar and its label, and moves it over time in a coroutine that redraws
 * once per frame.
 */
#include "game/ui/fill_animation.h"

#include <string>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "game/ui/easings.h"

namespace game {

void ShowFill(engine::ui::Image* bar, engine::ui::Text* label, float fill, bool withPercentSign) {
    if (bar) bar->SetFillAmount(fill);
    if (label) {
        // A fill of 0.256 reads 26.
        label->text =
            std::to_string(engine::math::RoundToInt(fill * 100.0f)) + (withPercentSign ? "%" : "");
    }
}

engine::Coroutine AnimateFill(engine::Handle<engine::ui::Image> bar,
                              engine::Handle<engine::ui::Text> label, FillTiming timing, float from,
                              float to) {
    co_await engine::WaitSeconds(timing.animationDelay);
    float t = 0.0f;
    // A time of zero skips the loop, and with it the division below.
    while (t < timing.animationTime) {
        t += engine::World::Current()->time().deltaTime();
        const float eased = Easings::Interpolate(t / timing.animationTime, timing.animFunction);
        // The handles are looked up each frame, since the bar or label may go away during the
        // wait.
        ShowFill(bar.Get(), label.Get(), engine::math::Lerp(from, to, eased), true);
        co_await engine::NextFrame();
    }
    // The frame steps seldom land exactly on the end, so it is set here.
    ShowFill(bar.Get(), label.Get(), to, true);
}

}  // namespace game
