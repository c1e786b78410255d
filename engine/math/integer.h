#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::math {

// Integer arithmetic that stops at the ends of the type instead of wrapping. Numbers read from a
// device store or a downloaded file can be anything, and a balance that wraps from the largest
// value to a negative one is worse than one that stops growing.

constexpr int SaturatedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturatedInt(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return SaturatedInt(std::int64_t{a} - b);
}

constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

constexpr std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
}

// a / b rounded up, for a ≥ 0 and b ≥ 1, without the a + b − 1 that passes the largest int.
constexpr int CeilDivide(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

}  // namespace engine::math
