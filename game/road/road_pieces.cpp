/*
 * Subtracts cuts from a range in one sweep: once sorted, each cut ends the piece before it and
 * moves the start of the next one to its own end.
 */
#include "game/road/road_pieces.h"

#include <algorithm>

namespace game {

std::vector<RoadStretch> RoadPieces(float start, float end, std::span<const RoadStretch> cuts) {
    std::vector<RoadStretch> sorted;
    for (const RoadStretch& cut : cuts) {
        if (cut.length > 0) sorted.push_back(cut);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const RoadStretch& a, const RoadStretch& b) { return a.distance < b.distance; });
    std::vector<RoadStretch> pieces;
    float from = start;
    for (const RoadStretch& cut : sorted) {
        if (cut.end() <= from) continue;
        if (cut.distance >= end) break;
        // From 0 to 100, cuts 30 to 40 and 35 to 55 leave 0 to 30 and 55 to 100.
        if (cut.distance > from) pieces.push_back({from, cut.distance - from});
        from = std::max(from, cut.end());
    }
    if (from < end) pieces.push_back({from, end - from});
    return pieces;
}

}  // namespace game
