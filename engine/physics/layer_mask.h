#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;

// A set of layers, one bit per layer index. Queries and the collision matrix speak in masks.
struct LayerMask {
    std::uint32_t bits = 0xFFFFFFFFu;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0u};
    }

    constexpr bool Contains(int layer) const { return (Of(layer).bits & bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
