#pragma once

#include <span>
#include <vector>

#include "game/road/road_stretch.h"

namespace game {

// The stretches of [start, end) that no cut touches, in road order. Cuts may come in any order,
// overlap or reach past either end; a cut of no length removes nothing.
std::vector<RoadStretch> RoadPieces(float start, float end, std::span<const RoadStretch> cuts);

}  // namespace game
