/*
 * Turns a tween's linear progress into eased progress and maps eases to and from their names.
 * Evaluate settles the end points itself, then picks a formula, so the helpers only see t strictly
 * between 0 and 1. Out eases mirror their In form as 1 - In(1 - t), and InOut eases squeeze the
 * two into half the time and half the height each, meeting at 0.5. EaseShape matters only to the
 * Back and Elastic families.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Indexed by the value of Ease, so the order must match the enum exactly: OutBack is 26 in both. A
// new ease needs its name at the same position here.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",   "OutQuart",
    "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",    "OutExpo",
    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic", "OutElastic",
    "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",  "OutBounce",
    "InOutBounce",
};

float InPower(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}
float OutPower(float t, int power) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}
// The factors make both halves meet at 0.5. With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t
// = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int power) {
    const auto p = static_cast<float>(power);
    if (t < 0.5f) return std::pow(2.0f, p - 1.0f) * std::pow(t, p);
    return 1.0f - std::pow(2.0f - 2.0f * t, p) / 2.0f;
}

// Four parabolas of the same steepness, each shifted to its own lowest point. n is d squared, so
// the first arc reaches 1 exactly at t = 1 / d; the second starts there at 0.5 / d left of its
// centre, which gives 0.25 + 0.75 = 1 again, so the curve has no jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The spring's phase shift: an amplitude below 1 could not reach the end, so it is raised to 1.
float ElasticShift(float& amplitude, float period) {
    // Written back through the reference, because the caller must scale its wave by the same
    // amplitude that asin used here. Amplitude 1 and period 0.3 give a shift of a quarter period,
    // 0.075.
    if (amplitude < 1.0f) amplitude = 1.0f;
    return period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

// shape is taken by value since ElasticShift may raise its amplitude. At t = 1 the sine is -1 /
// amplitude, so the result comes to 1 for any amplitude.
float InElastic(float t, EaseShape shape) {
    const float shift = ElasticShift(shape.amplitude, shape.period);
    const float u = t - 1.0f;
    return -(shape.amplitude * std::exp2(10.0f * u) *
             std::sin((u - shift) * 2.0f * kPi / shape.period));
}

float OutElastic(float t, EaseShape shape) {
    const float shift = ElasticShift(shape.amplitude, shape.period);
    return shape.amplitude * std::exp2(-10.0f * t) *
               std::sin((t - shift) * 2.0f * kPi / shape.period) +
           1.0f;
}

// Negative until t passes overshoot / (overshoot + 1), about 0.63 for the default; t = 0.5 gives
// about -0.088.
float InBack(float t, float overshoot) {
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

float InOutBack(float t, float overshoot) {
    const float s = overshoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s + 1.0f) * u - s) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

}  // namespace

// Results may leave 0..1 for Back and Elastic, so callers must not assume a bounded value. The
// negated test below also sends a NaN t to 0.
float Evaluate(Ease ease, float t, const EaseShape& shape) {
    // The end points are exact whatever rounding the formulas below would do.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f
                       ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                       : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        case Ease::InElastic: return InElastic(t, shape);
        case Ease::OutElastic: return OutElastic(t, shape);
        // Each half runs a whole elastic ease in half the time, so the spring swings twice as fast
        // as in InElastic with the same period.
        case Ease::InOutElastic:
            return t < 0.5f ? InElastic(2.0f * t, shape) / 2.0f
                            : OutElastic(2.0f * t - 1.0f, shape) / 2.0f + 0.5f;
        case Ease::InBack: return InBack(t, shape.overshoot);
        case Ease::OutBack: return 1.0f - InBack(1.0f - t, shape.overshoot);
        case Ease::InOutBack: return InOutBack(t, shape.overshoot);
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator; it is then treated as Linear.
    return t;
}

// A negative value becomes a huge index in the cast, so the one size check covers both ends.
// Unknown eases give an empty view.
std::string_view EaseName(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// The match is exact, including case: "outback" gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine::tween
