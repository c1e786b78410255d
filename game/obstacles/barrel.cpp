/*
 * Spins the visual with an endless tween from Initiate to OnDestroy, and on a hit damages the
 * runner and plays two sounds.
 */
#include "game/obstacles/barrel.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/road/road_runner.h"
#include "game/road/road_sound.h"

namespace game {

void Barrel::Initiate() {
    Obstacle::Initiate();
    _setup = SetupAs<BarrelSetup>(Setup());
    engine::GameObject* visual = root.get();
    // Without a setup or a visual the barrel merely does not spin; Apply still works, with zero
    // damage if the setup is missing.
    if (_setup == nullptr || visual == nullptr) return;
    _rotationTween =
        engine::tween::LocalRotate(visual->transform(), {-360.0f, 0.0f, 0.0f},
                                   _setup->rotationSpeed, engine::tween::RotateMode::LocalAxisAdd)
            .SetEase(engine::tween::Ease::Linear)
            .SetLoops(-1, engine::tween::LoopType::Incremental);
}

void Barrel::OnDestroy() {
    // The tween loops forever (-1), so it would not end by itself.
    _rotationTween.Kill();
}

void Barrel::Apply() {
    if (!IsActive()) return;
    Obstacle::Apply();
    if (RoadRunner* runner = RoadRunner::Instance()) {
        runner->ApplyDamageFromObstacle(_setup ? _setup->damageAmount : 0.0f);
    }
    if (engine::GameObject* visual = root.get()) {
        PlayRoadSoundAt("sfx_explosion_02", visual->transform(), 0.7f);
    }
    PlayRoadSound("sfx_element_down");
}

}  // namespace game
