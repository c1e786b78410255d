#pragma once

#include "engine/assets/link.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/simple_animation.h"

namespace game {

// Animates a UI element from its placement when created: fade (canvas group alpha), scale,
// anchored offset and world rotation, each switched on by its flag. Even cycles run backwards
// unless it is one-way, so an endless run goes back and forth. With isDisableButton the
// button on the same object cannot be pressed while a run lasts.
class UiAnimation : public SimpleAnimation {
public:
    engine::assets::Link<engine::ui::RectTransform> rectTransform;
    engine::assets::Link<engine::ui::CanvasGroup> canvasGroup;
    bool isDisableButton = false;

    bool isAnimatingOnStart = false;
    float startAnimationTime = 1.0f;  // seconds per cycle
    bool startAnimatingIsEndless = false;
    bool startAnimatingIsOneWay = false;
    bool startAnimatingInvert = false;

    bool isFadeAnimation = false;
    bool isScaleAnimation = false;
    bool isOffsetAnimation = false;
    bool isOffsetRotation = false;

    float minFade = 0.0f;
    float maxFade = 1.0f;
    float minScale = 0.0f;
    float maxScale = 1.0f;
    engine::Vector2 anchoredOffset{0.0f, 1.0f};
    engine::Vector3 rotationOffset{0.0f};  // Euler degrees
    bool inverseRotation = false;
    // Swings to the other side every other pair of cycles.
    bool twoPhaseRotation = false;

    void StartAnimation(float phase) override;
    void SetParameter(float value, int loop) override;
    void Initiate() override;
    void AnimationEnd() override;
    void AnimationStart() override;
    // Back to the placement remembered when it was created.
    void Reset();

    template <class V>
    void Reflect(V& v) {
        SimpleAnimation::Reflect(v);
        v("rectTransform", rectTransform);
        v("canvasGroup", canvasGroup);
        v("isDisableButton", isDisableButton);
        v("isAnimatingOnStart", isAnimatingOnStart);
        v("startAnimationTime", startAnimationTime);
        v("startAnimatingIsEndless", startAnimatingIsEndless);
        v("startAnimatingIsOneWay", startAnimatingIsOneWay);
        v("startAnimatingInvert", startAnimatingInvert);
        v("isFadeAnimation", isFadeAnimation);
        v("isScaleAnimation", isScaleAnimation);
        v("isOffsetAnimation", isOffsetAnimation);
        v("isOffsetRotation", isOffsetRotation);
        v("minFade", minFade);
        v("maxFade", maxFade);
        v("minScale", minScale);
        v("maxScale", maxScale);
        v("anchoredOffset", anchoredOffset);
        v("rotationOffset", rotationOffset);
        v("inverseRotation", inverseRotation);
        v("twoPhaseRotation", twoPhaseRotation);
    }

protected:
    void OnEnable() override;

private:
    void SetButtonEnabled(bool enabled);

    engine::Handle<engine::ui::Button> _button;
    engine::Vector3 initialScale{1.0f};
    engine::Vector2 initialPosition{0.0f};
    engine::Vector3 initialRotation{0.0f};
};

}  // namespace game
