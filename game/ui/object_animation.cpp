/*
 * Turns a cycle's progress from 0 to 1 into fade, scale, position and rotation. Initiate records
 * the object's placement, and each SetParameter call computes from that record, not from the last
 * frame, so repeated runs do not drift.
 */
#include "game/ui/object_animation.h"

namespace game {

void ObjectAnimation::Initiate() {
    if (engine::GameObject* object = objectTransform.get()) {
        const engine::Transform& placed = object->transform();
        initialScale = placed.localScale();
        initialPosition = placed.position();
        initialRotation = placed.localEulerAngles();
    }
}

void ObjectAnimation::Start() {
    if (isAnimatingOnStart) StartCoroutine(Animate(startAnimationTime, startAnimatingIsEndless));
}

void ObjectAnimation::Play() {
    PlayOnce(false);
}

void ObjectAnimation::PlayReverse() {
    PlayOnce(true);
}

void ObjectAnimation::PlayOnce(bool invert) {
    // SetParameter reads this flag on each call, so it also turns a run already in progress, and
    // it replaces the value configured for the start run.
    startAnimatingInvert = invert;
    StartCoroutine(Animate(startAnimationTime, false));
}

void ObjectAnimation::SetParameter(float value, int loop) {
    if (startAnimatingInvert) value = 1.0f - value;
    // Loop 2 at 0.25 gives 0.75; with the invert flag set the two flips cancel out and it stays
    // 0.25.
    if (loop % 2 == 0) value = 1.0f - value;
    // Clamped after the flips, so an overshoot of 1.2 ends at 1, or at 0 when flipped once.
    value = engine::math::Clamp01(value);

    if (isFadeAnimation) {
        if (engine::ui::CanvasGroup* group = canvasGroup.get()) {
            group->alpha = engine::math::Lerp(minFade, maxFade, value);
        }
    }
    engine::GameObject* object = objectTransform.get();
    if (object == nullptr) return;
    engine::Transform& placed = object->transform();
    if (isScaleAnimation) {
        placed.SetLocalScale(
            engine::math::Lerp(initialScale * minScale, initialScale * maxScale, value));
    }
    if (isOffsetAnimation) {
        placed.SetPosition(engine::math::Lerp(initialPosition, initialPosition + offset, value));
    }
    if (isOffsetRotation) {
        const engine::Vector3 target = initialRotation + rotationOffset;
        // inverseRotation swaps the ends of the rotation alone; the other effects keep their
        // direction.
        placed.SetLocalEulerAngles(inverseRotation
                                       ? engine::math::Lerp(target, initialRotation, value)
                                       : engine::math::Lerp(initialRotation, target, value));
    }
}

}  // namespace game
