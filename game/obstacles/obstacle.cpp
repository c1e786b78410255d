/*
 * Gives obstacles their one-time activation, their delayed start of motion and access to their
 * setup. Apply and Disable both clear _isActive, and nothing sets it again. StartMoving takes
 * delay and speed from the setup and leaves the wait to a coroutine, which then hands the speed to
 * the movement.
 */
#include "game/obstacles/obstacle.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/obstacles/movement_linear.h"
#include "game/obstacles/obstacles_library.h"
#include "game/road/vfx_layer.h"

namespace game {

void Obstacle::Initiate() {
    Trigger::Initiate();
    _isHasApplyParticles = static_cast<bool>(applyParticles);
}

void Obstacle::Apply() {
    if (!_isActive) return;
    // Cleared before the rest runs, so a call to Apply made from within it returns at once.
    _isActive = false;
    if (isDestroyedAfterApply) Trigger::Apply();
    // Reads what Initiate recorded; until Initiate has run, no particles are played.
    if (!_isHasApplyParticles) return;
    engine::anim::ParticleSystem* particles = applyParticles.get();
    VFXLayer* layer = VFXLayer::Instance();
    if (particles != nullptr && layer != nullptr) layer->ApplyOnScene(*particles);
}

void Obstacle::StartMoving() {
    if (!gameObject().activeInHierarchy()) return;
    const std::shared_ptr<const ObstacleSetup> setup = Setup();
    if (setup == nullptr) return;
    StartCoroutine(MoveAfterDelay(setup->delay, setup->speed));
}

engine::Coroutine Obstacle::MoveAfterDelay(float delay, float speed) {
    co_await engine::WaitSeconds(delay);
    // Fetched after the wait, so no raw pointer is held while the coroutine is suspended.
    if (MovementLinear* movement = Movement()) movement->SetSpeed(speed);
}

void Obstacle::InitiateMovement(float offset) {
    // The height passed is 0, so the obstacle sits on the road line whatever _height held before.
    if (MovementLinear* movement = Movement()) movement->Initiate(0, offset);
}

MovementLinear* Obstacle::Movement() {
    // Kept apart from the handle, so an obstacle without a movement is searched only once.
    if (!_isMovementLookedUp) {
        _movement = GetComponent<MovementLinear>();
        _isMovementLookedUp = true;
    }
    return _movement.Get();
}

std::shared_ptr<const ObstacleSetup> Obstacle::Setup() const {
    std::shared_ptr<const ObstacleSetup> setup;
    if (const ObstaclesLibrary* library = ObstaclesLibrary::Instance()) {
        library->TryGetObstacleSetup(obstacleType, setup);
    }
    return setup;
}

void Obstacle::Disable() {
    _isActive = false;
    gameObject().SetActive(false);
}

}  // namespace game
