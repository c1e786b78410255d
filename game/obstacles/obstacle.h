#pragma once

#include <memory>

#include "engine/anim/particle_system.h"
#include "engine/assets/link.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "game/obstacles/e_obstacle.h"
#include "game/obstacles/obstacle_setup.h"
#include "game/road/trigger.h"

namespace game {

class MovementLinear;

// Everything on the road besides element pick-ups: barrels, rockets, trampolines, roulettes,
// keys and the hat. It goes from active to inactive once, when it is set off or disabled; a
// hidden one stays in the scene. One with a MovementLinear moves along the road once its start
// signal has come and its setup's delay has passed.
class Obstacle : public Trigger {
public:
    EObstacle obstacleType = EObstacle::None;
    bool isDestroyedAfterApply = true;
    engine::assets::Link<engine::anim::ParticleSystem> applyParticles;

    template <class V>
    void Reflect(V& v) {
        Trigger::Reflect(v);
        v("obstacleType", obstacleType);
        v("isDestroyedAfterApply", isDestroyedAfterApply);
        v("applyParticles", applyParticles);
    }

    void Apply() override;
    // The start signal for motion: nothing for a hidden obstacle or one without a setup.
    virtual void StartMoving();
    // Puts the movement, if any, on the road at the given sideways offset.
    void InitiateMovement(float offset);
    MovementLinear* Movement();
    bool IsActive() const { return _isActive; }

protected:
    void Initiate() override;
    // The setup of obstacleType; null when the scene's library has none.
    std::shared_ptr<const ObstacleSetup> Setup() const;
    // Marks the obstacle used up and hides it, without setting it off.
    void Disable();

private:
    engine::Coroutine MoveAfterDelay(float delay, float speed);

    bool _isActive = true;
    bool _isHasApplyParticles = false;
    engine::Handle<MovementLinear> _movement;
    bool _isMovementLookedUp = false;
};

// The setup of the obstacle's kind as its own type; null when absent or of another type.
template <class Setup>
std::shared_ptr<const Setup> SetupAs(std::shared_ptr<const ObstacleSetup> setup) {
    return std::dynamic_pointer_cast<const Setup>(std::move(setup));
}

}  // namespace game
