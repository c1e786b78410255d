#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "game/obstacles/e_obstacle.h"

namespace game {

class MovementTrigger;

// A marker in the level for one obstacle: when it starts, the obstacle of its kind is loaded
// from the scene's ObstaclesLibrary beside it, put on the road where the marker stands, and
// either handed to the movement trigger or started at once. The marker then goes inactive.
class ObstacleSpawner : public engine::Component {
public:
    EObstacle obstacleType = EObstacle::None;
    engine::assets::Link<MovementTrigger> movementTrigger;

    template <class V>
    void Reflect(V& v) {
        v("obstacleType", obstacleType);
        v("movementTrigger", movementTrigger);
    }

protected:
    void Start() override;

private:
    engine::Coroutine Spawn();
};

}  // namespace game
