#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/math/integer.h"

namespace game {

// A value that grows in stages: the first `step` steps add `up` each, the next `step` add
// up + upStep each, and so on (with step 0 the increment grows once, at the first step; with a
// negative step it never grows). Prices, upgrades and the boss's growth all follow it.
//
// The number of steps comes from the save, so it is worked out in closed form rather than
// walked: a stored level in the billions costs no more than level 2. Integer values stop at the
// ends of int instead of wrapping.
template <class T>
struct SteppedProgression {
    T start;
    T up;
    int step;
    T upStep;

    // The value after `steps` steps; no steps below 1.
    T ValueAfter(int steps) const {
        if (steps < 1) return start;
        return Combine(start, up, steps, upStep, GrowthsSummedBefore(steps));
    }
    // What the last of `steps` steps added; 0 without steps.
    T LastIncrementAt(int steps) const {
        if (steps < 1) return T{};
        return Combine(up, T{}, 0, upStep, GrowthsAt(steps - 1));
    }

private:
    // How often the increment has grown by upStep when step number `index` (from 0) is taken.
    std::int64_t GrowthsAt(std::int64_t index) const {
        if (step > 0) return index / step;
        return step == 0 ? 1 : 0;
    }
    // GrowthsAt summed over the first `steps` steps.
    std::int64_t GrowthsSummedBefore(std::int64_t steps) const {
        if (step > 0) {
            const std::int64_t whole = steps / step, rest = steps % step;
            return step * whole * (whole - 1) / 2 + whole * rest;
        }
        return step == 0 ? steps : 0;
    }
    // base + count × each + growths × upStep.
    static T Combine(T base, T each, std::int64_t count, T growth, std::int64_t growths) {
        if constexpr (std::is_integral_v<T>) {
            using engine::math::SaturatingAdd;
            using engine::math::SaturatingMultiply;
            const std::int64_t sum =
                SaturatingAdd(SaturatingAdd(std::int64_t{base}, SaturatingMultiply(each, count)),
                              SaturatingMultiply(growth, growths));
            return static_cast<T>(engine::math::SaturatedInt(sum));
        } else {
            const double value = static_cast<double>(base) + static_cast<double>(each) * count +
                                 static_cast<double>(growth) * growths;
            constexpr double kMost = std::numeric_limits<T>::max();
            return static_cast<T>(std::clamp(value, -kMost, kMost));
        }
    }
};

}  // namespace game
