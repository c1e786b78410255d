/*
 * Turns the value of each SimpleAnimation step into alpha, scale, position and rotation. Initiate
 * remembers the placement first, and every step is worked out from that rather than from the last
 * step, so errors do not build up over cycles. The start and end hooks lock and release the
 * button.
 */
#include "game/ui/ui_animation.h"

#include "engine/core/game_object.h"

namespace game {

void UiAnimation::Initiate() {
    if (engine::ui::RectTransform* rect = rectTransform.get()) {
        const engine::Transform& placed = rect->transform();
        initialScale = placed.localScale();
        initialPosition = rect->anchoredPosition();
        initialRotation = placed.eulerAngles();
    }
    // Looked up only here, so setting isDisableButton later locks nothing.
    if (isDisableButton) _button = GetComponent<engine::ui::Button>();
}

void UiAnimation::OnEnable() {
    if (isAnimatingOnStart) StartAnimation(0.0f);
}

// Old runs are stopped before the new one starts, because StopRuns stops every coroutine of the
// component. Stopping may release the button; the new run's AnimationStart locks it again.
void UiAnimation::StartAnimation(float phase) {
    SetParameter(phase, 0);
    StopRuns();
    StartCoroutine(Animate(startAnimationTime, startAnimatingIsEndless));
}

void UiAnimation::AnimationStart() {
    SetButtonEnabled(false);
}

void UiAnimation::AnimationEnd() {
    SetButtonEnabled(true);
}

void UiAnimation::SetButtonEnabled(bool enabled) {
    if (!isDisableButton) return;
    if (engine::ui::Button* button = _button.Get()) button->SetEnabled(enabled);
}

void UiAnimation::SetParameter(float value, int loop) {
    if (startAnimatingInvert) value = 1.0f - value;
    // In a two-way run cycle 0 goes from 1 down to 0 and cycle 1 from 0 up to 1, so it begins at
    // the maximum end. With startAnimatingInvert the two flips cancel on even cycles.
    if (!startAnimatingIsOneWay && loop % 2 == 0) value = 1.0f - value;
    const float clamped = engine::math::Clamp01(value);

    if (isFadeAnimation) {
        if (engine::ui::CanvasGroup* group = canvasGroup.get()) {
            group->alpha = engine::math::Lerp(minFade, maxFade, clamped);
        }
    }
    engine::ui::RectTransform* rect = rectTransform.get();
    // Fading comes before this check, so it works without a rect transform.
    if (rect == nullptr) return;
    engine::Transform& placed = rect->transform();
    if (isScaleAnimation) {
        // Unclamped, so an overshooting easing overshoots the scale too.
        const engine::Vector3 from = initialScale * minScale;
        const engine::Vector3 to = initialScale * maxScale;
        rect->SetLocalScale(from + (to - from) * value);
    }
    if (isOffsetAnimation) {
        rect->SetAnchoredPosition(initialPosition + anchoredOffset * clamped);
    }
    if (isOffsetRotation) {
        // In a two-way run cycles 1 and 2 swing out and back on the plus side, and cycles 3 and 4
        // do so on the minus side. Grouping 3 with 0 keeps each swing on one side.
        const int phase = loop % 4;
        const bool otherSide = twoPhaseRotation && (phase == 3 || phase == 0);
        const engine::Vector3 target =
            otherSide ? initialRotation - rotationOffset : initialRotation + rotationOffset;
        placed.SetEulerAngles(inverseRotation
                                  ? engine::math::Lerp(target, initialRotation, clamped)
                                  : engine::math::Lerp(initialRotation, target, clamped));
    }
}

// Leaves the alpha alone and stops no run, so a run still going moves the element away again at
// its next step.
void UiAnimation::Reset() {
    engine::ui::RectTransform* rect = rectTransform.get();
    if (rect == nullptr) return;
    engine::Transform& placed = rect->transform();
    rect->SetLocalScale(initialScale);
    rect->SetAnchoredPosition(initialPosition);
    placed.SetEulerAngles(initialRotation);
}

}  // namespace game
