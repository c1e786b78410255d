/*
 * Compares the amount with the last applied one each frame and rescales the linked particle
 * systems when it has moved.
 */
#include "game/look/particles_controller.h"

#include "engine/core/transform.h"

namespace game {

void ParticlesController::Update() {
    // The applied amount starts at -1, so the first frame gets through even for an amount of 0.
    if (engine::math::Approximately(amount, _currentAmount)) return;
    _currentAmount = amount;
    for (const auto& link : particles) {
        if (link) UpdateParticlesSystem(*link.get());
    }
}

void ParticlesController::UpdateParticlesSystem(engine::anim::ParticleSystem& system) const {
    // With minMaxCount {2, 6} an amount of 0.25 gives 2 + 4 * 0.25 = 3.
    system.rateOverTimeMultiplier = engine::math::Lerp(minMaxCount.x, minMaxCount.y, amount);
    system.startSizeMultiplier = engine::math::Lerp(minMaxSize.x, minMaxSize.y, amount);
}

void ParticlesController::SetCustomSpaceRoot(engine::Transform& rootTransform) {
    if (isUseCustomSpace) {
        for (const auto& link : particles) {
            if (!link) continue;
            link->simulationSpace = engine::anim::ParticleSimulationSpace::Custom;
            link->SetCustomSimulationSpace(&rootTransform);
        }
    }
    if (isAttachToRoot) {
        // Read before the parent changes and put back afterwards, so the same local rotation now
        // counts relative to the new root.
        const engine::Quaternion localRotation = transform().localRotation();
        transform().SetParent(&rootTransform);
        transform().SetLocalRotation(localRotation);
    }
}

}  // namespace game
