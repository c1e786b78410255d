/*
 * Loads a pack's locations and derives its level total from them.
 */
#include "game/scenes/location_pack_setup.h"

#include "game/scenes/linked_record_asset_type.h"

namespace game {

// Summed anew at each call from the loaded locations, so it is 0 until Link has succeeded.
int LocationPackSetup::GetLocationLevelsCount() const {
    int count = 0;
    for (const auto& location : _loadedLocations) count += location->GetLevelsCount();
    return count;
}

engine::Result<void> LocationPackSetup::Link(engine::assets::AssetDatabase& database) {
    auto loaded = LoadAll(database, locations, "locations");
    if (!loaded) return engine::Error{loaded.error()};
    _loadedLocations = std::move(loaded).value();
    return {};
}

}  // namespace game
