#pragma once

#include <memory>

#include "engine/assets/asset_ref.h"
#include "engine/assets/instance_placement.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/core/scene_singleton.h"
#include "game/obstacles/obstacles_data_setup.h"

namespace engine {
class Transform;
}

namespace game {

class Obstacle;

// The level scene's catalogue of obstacle design data.
class ObstaclesLibrary : public SceneSingleton<ObstaclesLibrary> {
public:
    engine::assets::AssetRef<ObstaclesDataSetup> obstaclesDataSetup;

    template <class V>
    void Reflect(V& v) {
        v("obstaclesDataSetup", obstaclesDataSetup);
    }

    // Data at hand instead of the asset (a scene built in code).
    void SetObstaclesDataSetup(std::shared_ptr<const ObstaclesDataSetup> data) {
        _data = std::move(data);
    }
    const ObstaclesDataSetup* ObstaclesData() const { return _data.get(); }

    bool TryGetObstacleSetup(EObstacle obstacle,
                             std::shared_ptr<const ObstacleSetup>& obstacleData) const;

    // The obstacle made under parent, standing at `at`, through the scene's asset loader,
    // released with its instance. Nothing (a null handle) for a kind without a setup or a
    // template whose root carries no Obstacle; fails when the template cannot be loaded.
    engine::Task<engine::Handle<Obstacle>> LoadElement(EObstacle obstacle,
                                                       engine::Transform* parent,
                                                       const engine::assets::InstancePlacement& at);

protected:
    void Awake() override;

private:
    std::shared_ptr<const ObstaclesDataSetup> _data;
};

}  // namespace game
