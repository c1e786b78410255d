#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/easing_functions.h"

namespace game {

// How a progress fill moves: a pause, then an eased move over a time.
struct FillTiming {
    float animationDelay = 0.3f;
    float animationTime = 0.8f;
    EasingFunctions animFunction = EasingFunctions::QuadraticEaseOut;
};

// Puts a fill on a bar and its label: the percentage as plain digits before the move, with a
// percent sign during and after it.
void ShowFill(engine::ui::Image* bar, engine::ui::Text* label, float fill, bool withPercentSign);

// Waits the delay, then moves the fill from one fraction to the other once per frame.
engine::Coroutine AnimateFill(engine::Handle<engine::ui::Image> bar,
                              engine::Handle<engine::ui::Text> label, FillTiming timing, float from,
                              float to);

}  // namespace game
