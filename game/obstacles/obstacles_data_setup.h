#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/result.h"
#include "game/obstacles/obstacle_setup.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// Every obstacle kind's setup (asset type "ObstaclesDataSetup"), each kind at most once.
struct ObstaclesDataSetup {
    std::vector<engine::assets::AssetRef<ObstacleSetup>> obstaclesSetup;

    // Loaded with the asset, in list order.
    std::vector<std::shared_ptr<const ObstacleSetup>> setups;

    template <class V>
    void Reflect(V& v) {
        v("obstaclesSetup", obstaclesSetup);
    }

    engine::Result<void> Link(engine::assets::AssetDatabase& database);
    // Indexes setups by kind; a kind listed twice is refused.
    engine::Result<void> BuildObstaclesList();
    bool TryGetObstacleSetup(EObstacle obstacle,
                             std::shared_ptr<const ObstacleSetup>& obstacleSetup) const;

private:
    std::map<EObstacle, std::shared_ptr<const ObstacleSetup>> _obstaclesList;
};

}  // namespace game
