/*
 * Math for scalars, vectors, colors and rotations, on top of glm. Angles cross the interface in
 * degrees and become radians only inside. Degenerate input such as a zero-length vector, equal
 * ends or a zero time step gets a fixed answer instead of a division by zero. Euler and
 * EulerAngles rely on the same order of turns, so the two have to change together.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::math {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Brings an angle into [0, 360): -90 becomes 270. A tiny negative such as -1e-9 rounds to exactly
// 360 when 360 is added, which the last line turns into 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
float Clamp(float value, float min, float max) {
    return std::max(min, std::min(max, value));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

bool Approximately(float a, float b) {
    // The second term keeps the tolerance above zero, without which 0 and 0 would fail the strict
    // comparison.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

int RoundToInt(float value) {
    const double x = value;
    if (std::isnan(x)) return 0;
    double rounded = std::floor(x + 0.5);
    // Ties go to the even number: 2.5 first becomes 3 and is moved to 2, while 3.5 stays at 4.
    if (rounded - x == 0.5 && std::fmod(rounded, 2.0) != 0.0) rounded -= 1.0;
    // Numbers from outside (a save, a remote record) may lie beyond any int: they saturate.
    rounded = std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                         static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(rounded);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters when maxDistanceDelta is negative: the first test then fails and the
    // division would be by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

// Moves current toward target like a damped spring. velocity carries the motion from one call to
// the next, so the caller keeps it and passes it back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = target;
    // A far target is pulled in to maxChange from current, which is how maxSpeed limits the step;
    // goal keeps the real one.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        // The two sides agree once output has passed the goal, for example 10.2 on the way from 0
        // to 10; velocity then becomes zero.
        output = goal;
        velocity = (output - goal) / deltaTime;
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime, float maxSpeed) {
    // Per axis, with the speed limit applied to the whole vector's change.
    Vector3 goal = target;
    const float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
    Vector3 change = current - target;
    const float length = glm::length(change);
    if (length > maxChange) goal = current - change / length * maxChange;
    return {SmoothDamp(current.x, goal.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, goal.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, goal.z, velocity.z, smoothTime, deltaTime)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

// Turns about z first, then x, then y, since the rightmost factor acts first.
Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // Decompose R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the entry just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y, z;
    // Near 90 degrees of x, cos x scales all four entries below toward zero, and the angles taken
    // from them would be noise.
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the z turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalized(forward);
    if (f == Vector3(0.0f)) return Quaternion(1, 0, 0, 0);
    Vector3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Looking straight along up: pick any right that is square to forward.
        right = glm::cross(std::fabs(f.z) < 0.9f ? kForward : kRight, f);
    }
    right = Normalized(right);
    const Vector3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot is dropped.
    const float dot = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Angles under about 0.16 degrees come out as 0, so RotateTowards returns its target from
    // there.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Normalized(const Vector3& v) {
    const float length = glm::length(v);
    // Vectors of length 1e-5 or less give zero, which LookRotation tests for.
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

float Magnitude(const Vector3& v) {
    return glm::length(v);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqr = glm::dot(planeNormal, planeNormal);
    if (sqr < 1e-12f) return v;
    // Dividing by sqr spares planeNormal from having to be unit length.
    return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

}  // namespace engine::math
