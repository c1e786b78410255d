#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/math/math.h"
#include "engine/tween/punch.h"
#include "engine/tween/tween_node.h"

namespace engine::tween::detail {

// The arithmetic a tweened value needs: interpolation that may overshoot (Back and Elastic
// eases, incremental loops), and adding a relative amount.
template <class T>
struct ValueOps {
    static T Interpolate(const T& a, const T& b, float s) { return a + (b - a) * s; }
    static T Offset(const T& value, const T& by) { return value + by; }
};

template <>
struct ValueOps<Color> {
    static Color Interpolate(const Color& a, const Color& b, float s) {
        return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s,
                a.a + (b.a - a.a) * s};
    }
    static Color Offset(const Color& value, const Color& by) {
        return {value.r + by.r, value.g + by.g, value.b + by.b, value.a + by.a};
    }
};

// Rotations take the shorter way round; relative means "turned further by".
template <>
struct ValueOps<Quaternion> {
    static Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float s) {
        return glm::slerp(a, b, s);
    }
    static Quaternion Offset(const Quaternion& value, const Quaternion& by) { return value * by; }
};

// A value reached through a getter and a setter, from its start to `end`.
template <class T>
class ValueTween final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, double duration)
        : TweenNode(duration), get_(std::move(get)), set_(std::move(set)), end_(std::move(end)) {}

    // Set for punches: the value swings around its start by up to end (which is relative).
    std::optional<Punch> punch;

    void MakeFrom(bool relative) override {
        const T current = get_();
        start_ = relative ? ValueOps<T>::Offset(current, end_) : end_;
        end_ = current;
        captured_ = true;
        set_(start_);
    }

protected:
    void Startup() override {
        if (captured_) return;
        start_ = get_();
        if (settings.relative) end_ = ValueOps<T>::Offset(start_, end_);
        captured_ = true;
    }

    void Apply(double eased, int loop) override {
        auto s = static_cast<float>(eased);
        if (punch) s = punch->Wave(s);
        if (settings.loopType == LoopType::Incremental) s += static_cast<float>(loop);
        set_(ValueOps<T>::Interpolate(start_, end_, s));
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool captured_ = false;
};

}  // namespace engine::tween::detail
