#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/layer_mask.h"

namespace engine {

// The 32 object layers: a name for each index and the matrix of which layers collide. Layer 0
// is "Default"; the others are unnamed until the game names them. Every pair collides until
// told otherwise. The matrix is symmetric: ignoring (a, b) also ignores (b, a).
class PhysicsLayers {
public:
    PhysicsLayers();

    // False (and nothing changes) for an index outside 0..31 or a name another layer holds.
    bool SetName(int layer, std::string name);
    // The layer's name, empty for an unnamed layer or an index outside 0..31.
    std::string_view LayerToName(int layer) const;
    // The index of the named layer, or -1.
    int NameToLayer(std::string_view name) const;
    // The layers with these names; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // The layers that layer collides with.
    LayerMask CollisionMask(int layer) const;

    // Grows by one on every change of the matrix, so bodies know when to refilter.
    std::uint64_t revision() const { return revision_; }

private:
    std::array<std::string, kLayerCount> names_;
    std::array<std::uint32_t, kLayerCount> collides_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
