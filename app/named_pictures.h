#pragma once

#include "engine/core/result.h"

namespace engine::assets {
class AssetDatabase;
}

namespace app {

// Reads every picture the catalogue's items and the element setups name as their icons, so a
// missing or damaged one is named (file and member) before a player meets a blank slot.
// Returns how many were read.
engine::Result<int> CheckNamedPictures(engine::assets::AssetDatabase& database);

}  // namespace app
