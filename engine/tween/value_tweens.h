#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Tweens of any value through a getter and a setter, in the current world. They have no
// target unless one is given with SetTarget; without one they run until they end or are
// killed, so the setter must stay safe to call that long.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vector2()> get, std::function<void(const Vector2&)> set, const Vector2& end,
         float duration);
Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
         float duration);
Tween To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end,
         float duration);
Tween To(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set,
         const Quaternion& end, float duration);

// Fades only the alpha of a colour.
Tween FadeTo(std::function<Color()> get, std::function<void(const Color&)> set, float alpha,
             float duration);
// A fill amount: the value set never leaves [0, 1], whatever the ease does.
Tween FillTo(std::function<float()> get, std::function<void(float)> set, float amount,
             float duration);

}  // namespace engine::tween
