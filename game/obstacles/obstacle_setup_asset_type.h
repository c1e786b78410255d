#pragma once

#include <memory>

#include "engine/assets/asset_type.h"

// How an obstacle kind's design data is written (type "ObstacleSetup"); the "obstacle" member
// picks what it loads as: Barrel a BarrelSetup, Rocket a RocketSetup, Roulette a RouletteSetup,
// Trampoline a TrampolineSetup, every other kind the plain ObstacleSetup:
//
//   {"type": "ObstacleSetup", "obstacle": 1, "obstacleAsset": {"id": "templates/obstacles/barrel"},
//    "speed": -4, "delay": 0, "damageAmount": 30, "rotationSpeed": 0.8}
namespace game {

std::unique_ptr<engine::assets::AssetType> MakeObstacleSetupAssetType();

}  // namespace game
