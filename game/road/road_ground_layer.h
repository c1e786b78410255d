#pragma once

namespace game {

// The physics layer of what the fighters run on: the road's deck.
inline constexpr int kGroundLayer = 9;
inline constexpr const char* kGroundLayerName = "Ground";

}  // namespace game
