#pragma once

#include "engine/assets/asset_database.h"

namespace engine {

// Road files, loaded as a built BezierPath:
//
//   {"type": "BezierPath", "closed": false, "points": [[0, 0, 0], [0, 0, 10], [5, 1, 20], ...]}
//
// "points" is required; a bad road fails to load with the file and member named, for example
//   "assets/roads/level_01.json: member 'points[4]': expected 3 numbers [x, y, z], got 2".
void RegisterBezierPathAsset(assets::AssetDatabase& database);

}  // namespace engine
