#pragma once

#include "engine/core/handle.h"
#include "game/road/trigger.h"

namespace game {

class Obstacle;
class PathObjectPlacer;

// A point on the road that starts an obstacle's motion when the runner passes it. The obstacle
// vanishes when its motion brings it to this point.
class MovementTrigger : public Trigger {
public:
    template <class V>
    void Reflect(V& v) {
        Trigger::Reflect(v);
    }

    Obstacle* GetObstacle() const { return _obstacle.Get(); }
    void SetObstacle(Obstacle* obstacle) { _obstacle = obstacle; }

    void Apply() override;

protected:
    void Update() override;

private:
    PathObjectPlacer* Placer();

    engine::Handle<Obstacle> _obstacle;
    engine::Handle<PathObjectPlacer> _placer;
    bool _isPlacerLookedUp = false;
};

}  // namespace game
