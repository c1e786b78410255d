/*
 * Builds value tweens: each function checks what it was given, wraps it in a ValueTween and hands
 * that to the current world's manager, returning a handle to it. Nothing is read or set at this
 * point; the getter is first called when the delay is over, or by From. Without a world, a getter
 * or a setter, the handle returned is an empty one.
 */
#include "engine/tween/value_tweens.h"

#include <memory>
#include <utility>

#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

template <class T>
Tween Start(typename detail::ValueTween<T>::Getter get, typename detail::ValueTween<T>::Setter set,
            const T& end, float duration) {
    TweenManager* manager = CurrentWorldTweens();
    // ValueTween calls both functions without testing them, so empty ones have to stop here.
    if (manager == nullptr || !get || !set) return {};
    return Tween(manager->Add(
        std::make_unique<detail::ValueTween<T>>(std::move(get), std::move(set), end, duration)));
}

}  // namespace

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    if (!set) return {};
    return Start<float>(std::move(get), std::move(set), end, duration);
}

Tween To(std::function<Vector2()> get, std::function<void(const Vector2&)> set, const Vector2& end,
         float duration) {
    return Start<Vector2>(std::move(get), std::move(set), end, duration);
}

Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
         float duration) {
    return Start<Vector3>(std::move(get), std::move(set), end, duration);
}

// Channels are not clamped: going from 0.5 to 1, an ease that overshoots to 1.1 sets 1.05.
Tween To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end,
         float duration) {
    return Start<Color>(std::move(get), std::move(set), end, duration);
}

// A turn from 0 to 270 degrees about one axis plays as 90 degrees the other way.
Tween To(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set,
         const Quaternion& end, float duration) {
    return Start<Quaternion>(std::move(get), std::move(set), end, duration);
}

Tween FadeTo(std::function<Color()> get, std::function<void(const Color&)> set, float alpha,
             float duration) {
    // Tested before wrapping, because the lambdas below are never empty and would pass the test in
    // Start.
    if (!get || !set) return {};
    return Start<float>([get] { return get().a; },
                        [get, set](const float& value) {
                            // The colour is read again at each step, so changes made elsewhere to
                            // red, green and blue survive the fade.
                            Color color = get();
                            color.a = value;
                            set(color);
                        },
                        alpha, duration);
}

Tween FillTo(std::function<float()> get, std::function<void(float)> set, float amount,
             float duration) {
    if (!set) return {};
    // Only the value handed out is clamped: an overshoot to 1.1 sets 1, while the tween itself
    // runs on unclamped.
    return Start<float>(
        std::move(get), [set = std::move(set)](const float& value) { set(math::Clamp01(value)); },
        amount, duration);
}

}  // namespace engine::tween
