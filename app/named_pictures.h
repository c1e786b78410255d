#pragma once

#include "app/asset_check.h"

namespace engine::assets {
class AssetDatabase;
}

namespace app {

// Reads every picture the catalogue's items and the element setups name as their icons, so a
// missing or damaged one is named (file and member) before a player meets a blank slot.
// Counts those read; each failure names the file and member.
AssetCheck<int> CheckNamedPictures(engine::assets::AssetDatabase& database);

}  // namespace app
