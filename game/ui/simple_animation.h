#pragma once

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "game/ui/anim_curve.h"
#include "game/ui/easing_functions.h"

namespace game {

// The timed driver of the animation kit: runs a value from 0 to 1 through an easing or a
// designer curve, once or endlessly, resting endlessRestTime after a cycle (or after every
// cyclesBetweenTimeOut cycles), and hands each step to SetParameter with the cycle number.
// Derived animators map the value onto what they move.
class SimpleAnimation : public engine::Component {
public:
    EasingFunctions animFunction = EasingFunctions::Linear;
    bool useCustomCurve = false;
    AnimCurve animCurve;
    float endlessRestTime = 0.0f;
    int cyclesBetweenTimeOut = 0;
    float startAnimationDelay = 0.0f;
    bool isEndless = false;  // set by each run

    virtual void StartAnimation(float /*phase*/) {}
    virtual void SetParameter(float /*value*/, int /*loop*/) {}
    virtual void Initiate() {}
    virtual void AnimationEnd() {}
    virtual void AnimationStart() {}

    // One run of cycles of time seconds each; start it on this component.
    engine::Coroutine Animate(float time, bool endless);
    // Shows value (as cycle 0) and stops every run of this component.
    void StopAnimation(float value);

    template <class V>
    void Reflect(V& v) {
        v("animFunction", animFunction);
        v("useCustomCurve", useCustomCurve);
        v("animCurve", animCurve);
        v("endlessRestTime", endlessRestTime);
        v("cyclesBetweenTimeOut", cyclesBetweenTimeOut);
        v("startAnimationDelay", startAnimationDelay);
        v("isEndless", isEndless);
    }

protected:
    void Awake() override { Initiate(); }
    // A run cut short by deactivation still ends, so a locked button is let go.
    void OnDisable() override { EndCutRuns(); }

    // Stops every run; one that was cut short still gets its AnimationEnd.
    void StopRuns();

private:
    float ValueAt(float progress) const;
    void EndCutRuns();

    int _runsInProgress = 0;
};

}  // namespace game
