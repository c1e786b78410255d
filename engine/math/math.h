#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The engine's numbers: y is up, z is forward, x is right (right = up x forward).
// Angles given to and returned by these helpers are in degrees.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace math {

inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kRight{1, 0, 0};

float Clamp01(float value);
float Clamp(float value, float min, float max);

// Interpolation clamps its factor to [0, 1].
float Lerp(float a, float b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
float InverseLerp(float a, float b, float value);

// |a - b| below a millionth of the larger magnitude, or below eight of the smallest floats.
bool Approximately(float a, float b);

// Halves round to the even neighbour: 12.5 -> 12, 37.5 -> 38.
int RoundToInt(float value);

float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

// Critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime, float maxSpeed = 1e30f);

// Rotation by z, then x, then y (degrees), and back.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& rotation);  // each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);

// The rotation that turns +z to forward and +y as close to up as it can.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

Vector3 Normalized(const Vector3& v);  // zero stays zero
float Magnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

}  // namespace math
}  // namespace engine
