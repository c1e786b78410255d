/*
 * Loads a location's levels and hands them out by wrapped index; GetLevel needs a successful Link
 * first, since it divides by the count.
 */
#include "game/scenes/location_level_setup.h"

#include "game/scenes/linked_record_asset_type.h"

namespace game {

const LevelSetup& LocationLevelSetup::GetLevel(int levelNumber) const {
    const int count = GetLevelsCount();
    // C++ % keeps the dividend's sign: with 4 levels, -1 gives -1, then 3.
    const int index = ((levelNumber % count) + count) % count;
    return *_loadedLevels[static_cast<std::size_t>(index)];
}

engine::Result<void> LocationLevelSetup::Link(engine::assets::AssetDatabase& database) {
    auto loaded = LoadAll(database, levels, "levels");
    if (!loaded) return engine::Error{loaded.error()};
    _loadedLevels = std::move(loaded).value();
    return {};
}

}  // namespace game
