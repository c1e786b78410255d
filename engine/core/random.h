#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

// Seeded random numbers with the same sequence on every platform (no std distributions, whose
// results differ between standard libraries).
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform inside the ball of radius 1 around the origin.
    Vector3 InsideUnitSphere();

private:
    std::uint64_t state_[2];
};

}  // namespace engine
