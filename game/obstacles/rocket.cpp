/*
 * Raises the visual to the setup's flying height, then plays an animator state and a positioned
 * sound when movement starts and again on the hit, where the runner also takes damage. Initiate
 * has to run first, since it fills the _setup that Apply reads.
 */
#include "game/obstacles/rocket.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/road/road_runner.h"
#include "game/road/road_sound.h"

namespace game {

void Rocket::Initiate() {
    Obstacle::Initiate();
    _setup = SetupAs<RocketSetup>(Setup());
    engine::GameObject* visual = root.get();
    if (_setup != nullptr && visual != nullptr) {
        visual->transform().SetLocalPosition(engine::math::kUp * _setup->flyingHeight);
    }
}

void Rocket::StartMoving() {
    Obstacle::StartMoving();
    PlayState("Start");
    if (engine::GameObject* visual = root.get()) {
        PlayRoadSoundAt("sfx_punch", visual->transform(), 0.9f);
    }
}

void Rocket::Apply() {
    if (!IsActive()) return;
    Obstacle::Apply();
    if (RoadRunner* runner = RoadRunner::Instance()) {
        // A missing setup does not cancel the hit: the runner is still called, with damage 0.
        runner->ApplyDamageFromObstacle(_setup ? _setup->damageAmount : 0.0f);
    }
    PlayState("Idle");
    if (engine::GameObject* visual = root.get()) {
        PlayRoadSoundAt("sfx_explosion_01", visual->transform(), 0.7f);
    }
    PlayRoadSound("sfx_element_down");
}

void Rocket::PlayState(const char* state) {
    if (engine::anim::Animator* rocketAnimator = animator.get()) rocketAnimator->Play(state);
}

}  // namespace game
