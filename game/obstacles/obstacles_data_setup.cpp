/*
 * Loads the setups that an obstacle catalogue lists and indexes them by kind. Link does both in
 * order and returns the first error it meets. Lookups read only the index, so after a change to
 * setups BuildObstaclesList has to run again.
 */
#include "game/obstacles/obstacles_data_setup.h"

#include <string>

#include "engine/assets/asset_database.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {

engine::Result<void> ObstaclesDataSetup::Link(engine::assets::AssetDatabase& database) {
    auto loaded = LoadAll(database, obstaclesSetup, "obstaclesSetup");
    if (!loaded) return engine::Error{loaded.error()};
    setups = std::move(loaded).value();
    return BuildObstaclesList();
}

engine::Result<void> ObstaclesDataSetup::BuildObstaclesList() {
    // Without this, a rebuild would take its own earlier entries for duplicates.
    _obstaclesList.clear();
    for (std::size_t i = 0; i < setups.size(); ++i) {
        // The emplace keeps an existing entry and reports false: barrels at positions 0 and 3 give
        // an error naming obstaclesSetup[3] and obstacle 1.
        if (!_obstaclesList.emplace(setups[i]->obstacle, setups[i]).second) {
            return engine::Error{"member 'obstaclesSetup[" + std::to_string(i) + "]': obstacle " +
                                 std::to_string(static_cast<int>(setups[i]->obstacle)) +
                                 " has a setup already"};
        }
    }
    return {};
}

bool ObstaclesDataSetup::TryGetObstacleSetup(
    EObstacle obstacle, std::shared_ptr<const ObstacleSetup>& obstacleSetup) const {
    const auto found = _obstaclesList.find(obstacle);
    // On a miss the caller's pointer is left as it was.
    if (found == _obstaclesList.end()) return false;
    obstacleSetup = found->second;
    return true;
}

}  // namespace game
