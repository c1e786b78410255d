#pragma once

#include <memory>

#include "engine/assets/asset_type.h"

// How a fighter's setup is written (type "CharSetup"); it loads as a CharSetup, or as the
// variant its "variant" member names ("Player": CharPlayerSetup):
//
//   {"type": "CharSetup", "variant": "Player", "acceleration": 20, "speed": 9,
//    "axisSpeed": 1.2, "controllerAxisSpeed": 2, "levelWidth": 3, "startPosition": 5,
//    "health": 100, "damage": 10, "attackSpeed": 0.4, "adrenalinMultiplier": 3}
//
// Every number is required; a variant the game does not know is refused.
namespace game {

std::unique_ptr<engine::assets::AssetType> MakeCharSetupAssetType();

}  // namespace game
