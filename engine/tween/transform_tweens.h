#pragma once

#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// How a rotation tween turns.
enum class RotateMode {
    Fast,           // the shortest way to the rotation given (360 is no turn at all)
    FastBeyond360,  // through the Euler angles, so 360 is a full turn
    LocalAxisAdd,   // by the angles given about the object's own axes, always relative
};

// Tweens of a transform; its object is their target, so they die with it. World and local
// ("Local...") placement.
Tween Move(Transform& transform, const Vector3& position, float duration);
Tween LocalMove(Transform& transform, const Vector3& position, float duration);
Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween Scale(Transform& transform, const Vector3& scale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);

// Punches out by `punch` from the local value and swings back to it: vibrato swings over the
// duration, elasticity (0..1) how far each swing passes the start.
Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, const Vector3& punchDegrees, float duration,
                    int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

}  // namespace engine::tween
