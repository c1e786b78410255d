/*
 * Keeps layer names and a matrix of which layers collide, one mask per layer. Out-of-range layers
 * are refused or answered with an empty result.
 */
#include "engine/physics/physics_layers.h"

namespace engine {
namespace {
bool IsLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}
}  // namespace

PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
    collides_.fill(LayerMask::Everything().bits);
}

bool PhysicsLayers::SetName(int layer, std::string name) {
    if (!IsLayer(layer)) return false;
    const int holder = NameToLayer(name);
    // A name belongs to one layer, as NameToLayer returns a single index. Empty names may repeat,
    // and a layer may be given its own name again.
    if (!name.empty() && holder >= 0 && holder != layer) return false;
    names_[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

std::string_view PhysicsLayers::LayerToName(int layer) const {
    return IsLayer(layer) ? std::string_view(names_[static_cast<size_t>(layer)]) : "";
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names_[static_cast<size_t>(layer)] == name) return layer;
    }
    return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = LayerMask::Nothing();
    // An unknown name gives -1, for which LayerMask::Of has no bits, so it adds nothing.
    for (std::string_view name : names) mask = mask | LayerMask::Of(NameToLayer(name));
    return mask;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!IsLayer(a) || !IsLayer(b)) return;
    // Both rows change to keep the matrix symmetric: for 3 and 5, bit 5 of row 3 and bit 3 of row
    // 5.
    auto set = [&](int row, int column) {
        std::uint32_t& bits = collides_[static_cast<size_t>(row)];
        bits = ignore ? bits & ~LayerMask::Of(column).bits : bits | LayerMask::Of(column).bits;
    };
    set(a, b);
    set(b, a);
    ++revision_;
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) const {
    // The range is checked first because an invalid layer's empty mask would otherwise read as
    // ignored.
    return IsLayer(a) && IsLayer(b) && !CollisionMask(a).Contains(b);
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
    return IsLayer(layer) ? LayerMask{collides_[static_cast<size_t>(layer)]} : LayerMask::Nothing();
}

}  // namespace engine
