#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

// How a tween's time is bent before it reaches the value. In*: slow start, Out*: slow end,
// InOut*: both. Back overshoots, Elastic springs and Bounce bounces.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Back eases: how far they overshoot. Elastic eases: amplitude (at least 1) and period.
struct EaseShape {
    float overshoot = 1.70158f;
    float amplitude = 1.0f;
    float period = 0.3f;
};

// The eased value of t (0 at t = 0, 1 at t = 1, exactly, for every ease). Values of t outside
// [0, 1] are clamped first.
float Evaluate(Ease ease, float t, const EaseShape& shape = {});

// Names as data files write them: "Linear", "OutBack", "InOutSine", ...
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine::tween
