/*
 * Builds the tweens that move, turn, scale and punch a Transform. Each public function pairs a
 * getter and a setter for one property, Make wraps them in a ValueTween, and Start ties that to
 * the object and hands it to the TweenManager. Rotations take a detour through StartRotation,
 * which chooses whether quaternions or angles are interpolated. Punches pass through AsPunch
 * before Start, as the node is given away there.
 */
#include "engine/tween/transform_tweens.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

// The transform is reached by pointer: a tween never runs once its object is gone.
template <class T>
Tween Start(Transform& transform, std::unique_ptr<detail::ValueTween<T>> node) {
    // The manager comes from the object's own world, not from the current one, and is created if
    // that world has none. The target must be set before Add, because the node is moved away
    // there.
    GameObject& object = transform.gameObject();
    node->settings.target = TweenTarget(object);
    return Tween(object.world().EnsureSystem<TweenManager>().Add(std::move(node)));
}

template <class T>
std::unique_ptr<detail::ValueTween<T>> Make(typename detail::ValueTween<T>::Getter get,
                                            typename detail::ValueTween<T>::Setter set,
                                            const T& end, float duration) {
    // The callables are moved into the node, which therefore owns whatever they captured.
    return std::make_unique<detail::ValueTween<T>>(std::move(get), std::move(set), end, duration);
}

// The rotation a tween turns, in the object's parent space (local) or in the world.
struct RotationAccess {
    // Type-erased, since the local and world versions are lambdas of different types behind one
    // struct.
    std::function<Quaternion()> get;
    std::function<void(const Quaternion&)> set;
};

RotationAccess Rotation(Transform& transform, bool local) {
    // Copied into the lambdas as a pointer; capturing the parameter by reference would say less
    // clearly that the Transform itself must outlive them.
    Transform* t = &transform;
    if (local) {
        return {[t] { return t->localRotation(); },
                [t](const Quaternion& q) { t->SetLocalRotation(q); }};
    }
    return {[t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }};
}

// Angles added to the rotation the tween starts from, about the object's own axes. The
// getter reads that rotation when the tween starts and answers "no angle added yet".
std::unique_ptr<detail::ValueTween<Vector3>> TurnAboutOwnAxes(RotationAccess rotation,
                                                              const Vector3& by, float duration) {
    // Shared, because the getter and the setter are separate function objects and the rotation one
    // stores must be seen by the other. The setter relies on the getter having run first.
    auto base = std::make_shared<Quaternion>(1, 0, 0, 0);
    // Each step is computed from the stored base, not from the previous frame, so rounding does
    // not build up. Turning by 90 about y, the halfway step of a linear tween sets base * Euler(0,
    // 45, 0).
    auto node = Make<Vector3>(
        [get = rotation.get, base] {
            *base = get();
            return Vector3(0.0f);
        },
        [set = rotation.set, base](const Vector3& degrees) { set(*base * math::Euler(degrees)); },
        by, duration);
    // The getter reports zero, so the angles given are an offset from there.
    node->settings.relative = true;
    return node;
}

Tween StartRotation(Transform& transform, bool local, const Vector3& eulerDegrees, float duration,
                    RotateMode mode) {
    RotationAccess rotation = Rotation(transform, local);
    switch (mode) {
        case RotateMode::Fast:
            // The angles become a quaternion before the tween begins, so the number of full turns
            // is lost: 360 about an axis is the same rotation as 0.
            return Start(transform,
                         Make<Quaternion>(std::move(rotation.get), std::move(rotation.set),
                                          math::Euler(eulerDegrees), duration));
        case RotateMode::FastBeyond360:
            // Interpolates the angles themselves and builds a rotation at each step: from 0 to
            // 360, halfway is 180. The start is read back from a quaternion, so it may be a
            // different set of angles for the same rotation than the one once set.
            return Start(transform,
                         Make<Vector3>([get = rotation.get] { return math::EulerAngles(get()); },
                                       [set = rotation.set](const Vector3& degrees) {
                                           set(math::Euler(degrees));
                                       },
                                       eulerDegrees, duration));
        case RotateMode::LocalAxisAdd:
            return Start(transform, TurnAboutOwnAxes(std::move(rotation), eulerDegrees, duration));
    }
    // A mode outside the enum starts nothing and gives an empty handle.
    return {};
}

// Makes the end value an offset and lets Punch::Wave shape the path. Vibrato is at least 1,
// because 0 would hold the sine at 0 and nothing would move; an elasticity of 1.5 becomes 1. With
// vibrato 10 the first swing peaks near t = 0.025, at about 0.975 of the punch, and at t = 1 the
// wave is back at 0.
std::unique_ptr<detail::ValueTween<Vector3>> AsPunch(
    std::unique_ptr<detail::ValueTween<Vector3>> node, int vibrato, float elasticity) {
    node->settings.relative = true;
    node->punch = detail::Punch{vibrato < 1 ? 1 : vibrato, math::Clamp01(elasticity)};
    return node;
}

}  // namespace

Tween Move(Transform& transform, const Vector3& position, float duration) {
    Transform* t = &transform;
    return Start(transform,
                 Make<Vector3>([t] { return t->position(); },
                               [t](const Vector3& p) { t->SetPosition(p); }, position, duration));
}

// Works in the parent's space, so a parent that moves meanwhile carries the object along.
Tween LocalMove(Transform& transform, const Vector3& position, float duration) {
    Transform* t = &transform;
    return Start(transform, Make<Vector3>([t] { return t->localPosition(); },
                                          [t](const Vector3& p) { t->SetLocalPosition(p); },
                                          position, duration));
}

Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    return StartRotation(transform, false, eulerDegrees, duration, mode);
}

Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                  RotateMode mode) {
    return StartRotation(transform, true, eulerDegrees, duration, mode);
}

Tween Scale(Transform& transform, const Vector3& scale, float duration) {
    Transform* t = &transform;
    return Start(transform,
                 Make<Vector3>([t] { return t->localScale(); },
                               [t](const Vector3& s) { t->SetLocalScale(s); }, scale, duration));
}

Tween Scale(Transform& transform, float uniformScale, float duration) {
    return Scale(transform, Vector3(uniformScale), duration);
}

// The value set is the local position at the start plus a share of the punch, so another tween
// writing the same position would compete with it.
Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                    float elasticity) {
    Transform* t = &transform;
    return Start(transform, AsPunch(Make<Vector3>([t] { return t->localPosition(); },
                                                  [t](const Vector3& p) { t->SetLocalPosition(p); },
                                                  punch, duration),
                                    vibrato, elasticity));
}

// Punches the added angles rather than the rotation itself, so the swing is about the object's own
// axes and dies out at the starting rotation.
Tween PunchRotation(Transform& transform, const Vector3& punchDegrees, float duration, int vibrato,
                    float elasticity) {
    return Start(transform,
                 AsPunch(TurnAboutOwnAxes(Rotation(transform, true), punchDegrees, duration),
                         vibrato, elasticity));
}

// punch is added to the scale, not multiplied: 0.2 on an axis of scale 1 swings towards 1.2.
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                 float elasticity) {
    Transform* t = &transform;
    return Start(transform, AsPunch(Make<Vector3>([t] { return t->localScale(); },
                                                  [t](const Vector3& s) { t->SetLocalScale(s); },
                                                  punch, duration),
                                    vibrato, elasticity));
}

}  // namespace engine::tween
