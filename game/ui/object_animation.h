#pragma once

#include "engine/assets/link.h"
#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/simple_animation.h"

namespace game {

// Animates a scene object from its placement when created: fade (canvas group alpha), local
// scale, world position and local rotation, each switched on by its flag and each clamped to
// the run's span. Even cycles run backwards; PlayReverse plays the other way round.
class ObjectAnimation : public SimpleAnimation {
public:
    engine::assets::Link<engine::GameObject> objectTransform;
    engine::assets::Link<engine::ui::CanvasGroup> canvasGroup;

    bool isAnimatingOnStart = false;
    float startAnimationTime = 1.0f;  // seconds per cycle
    bool startAnimatingIsEndless = false;
    bool startAnimatingInvert = false;

    bool isFadeAnimation = false;
    bool isScaleAnimation = false;
    bool isOffsetAnimation = false;
    bool isOffsetRotation = false;

    float minFade = 0.0f;
    float maxFade = 1.0f;
    float minScale = 0.0f;
    float maxScale = 1.0f;
    engine::Vector3 offset = engine::math::kUp;  // world units
    engine::Vector3 rotationOffset{0.0f};        // Euler degrees
    bool inverseRotation = false;

    // One run; neither stops a run already in progress.
    void Play();
    void PlayReverse();

    void SetParameter(float value, int loop) override;
    void Initiate() override;

    template <class V>
    void Reflect(V& v) {
        SimpleAnimation::Reflect(v);
        v("objectTransform", objectTransform);
        v("canvasGroup", canvasGroup);
        v("isAnimatingOnStart", isAnimatingOnStart);
        v("startAnimationTime", startAnimationTime);
        v("startAnimatingIsEndless", startAnimatingIsEndless);
        v("startAnimatingInvert", startAnimatingInvert);
        v("isFadeAnimation", isFadeAnimation);
        v("isScaleAnimation", isScaleAnimation);
        v("isOffsetAnimation", isOffsetAnimation);
        v("isOffsetRotation", isOffsetRotation);
        v("minFade", minFade);
        v("maxFade", maxFade);
        v("minScale", minScale);
        v("maxScale", maxScale);
        v("offset", offset);
        v("rotationOffset", rotationOffset);
        v("inverseRotation", inverseRotation);
    }

protected:
    void Start() override;

private:
    void PlayOnce(bool invert);

    engine::Vector3 initialScale{1.0f};
    engine::Vector3 initialPosition{0.0f};
    engine::Vector3 initialRotation{0.0f};
};

}  // namespace game
