/*
 * Produces a repeatable sequence from a seed. Seed fills two state words, NextUInt advances them,
 * and the other draws are built on NextUInt, so adding or reordering calls changes all later
 * results.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // xorshift would be stuck if both words were zero. SplitMix advances seed between the calls
    // and maps different inputs to different outputs, so the words differ.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

// xorshift128+
std::uint32_t Random::NextUInt() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

float Random::Value() {
    return static_cast<float>(NextUInt() / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector3 Random::InsideUnitSphere() {
    // Rejection keeps the spread even; a cube sample lands inside the ball over half the time.
    for (;;) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first because the span can exceed an int. For Range(3, 7) the span is 4, and a draw
    // of 10 gives 3 + 10 % 4 = 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

}  // namespace engine
