/*
 * Steps a value through timed cycles in a coroutine and passes it to the SetParameter hook, with
 * AnimationStart and AnimationEnd around the run.
 */
#include "game/ui/simple_animation.h"

#include "engine/core/world.h"
#include "game/ui/easings.h"

namespace game {

float SimpleAnimation::ValueAt(float progress) const {
    return useCustomCurve ? animCurve.Evaluate(progress)
                          : Easings::Interpolate(progress, animFunction);
}

engine::Coroutine SimpleAnimation::Animate(float time, bool endless) {
    ++_runsInProgress;
    AnimationStart();
    int loop = 0;
    isEndless = endless;
    if (startAnimationDelay > 0.0f) {
        SetParameter(0.0f, 0);
        co_await engine::WaitSeconds(startAnimationDelay);
    }
    // The flag is read afresh each cycle, so clearing isEndless during a run lets the current
    // cycle finish before the run ends.
    while (isEndless || loop == 0) {
        float t = 0.0f;
        while (t <= time) {
            t += world().time().deltaTime();
            // A cycle of no length shows its end at once rather than dividing by zero.
            SetParameter(ValueAt(time > 0.0f ? t / time : 1.0f), loop);
            co_await engine::NextFrame();
        }
        // The last step overshoots, for example t = 1.01 for a time of 1, so the exact end value
        // is set here.
        SetParameter(useCustomCurve ? animCurve.Evaluate(1.0f) : 1.0f, loop);
        if (!isEndless && loop != 0) break;
        // With cyclesBetweenTimeOut at 3 the rests follow cycles 0, 3 and 6. A single run also
        // rests once before its AnimationEnd.
        if (cyclesBetweenTimeOut == 0 || loop % cyclesBetweenTimeOut == 0) {
            co_await engine::WaitSeconds(endlessRestTime);
            ++loop;
        } else {
            ++loop;
            if (!isEndless) break;
        }
    }
    --_runsInProgress;
    AnimationEnd();
}

void SimpleAnimation::StopAnimation(float value) {
    SetParameter(value, 0);
    StopRuns();
}

void SimpleAnimation::StopRuns() {
    StopAllCoroutines();
    EndCutRuns();
}

// A stopped coroutine never reaches its own closing lines, so AnimationEnd is called here, once
// however many runs were cut. The count is cleared first, so a hook that disables the component
// does not come back in.
void SimpleAnimation::EndCutRuns() {
    if (_runsInProgress == 0) return;
    _runsInProgress = 0;
    AnimationEnd();
}

}  // namespace game
