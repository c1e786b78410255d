/*
 * Adds a single item for all particles of the system on the same object, growing its world bounds
 * particle by particle.
 */
#include "engine/render/particle_renderer.h"

#include "engine/anim/particle_system.h"

namespace engine::render {

void ParticleRenderer::CollectDraws(std::vector<DrawItem>& draws) const {
    const auto* system = GetComponent<anim::ParticleSystem>();
    if (system == nullptr || system->particleCount() == 0) return;
    DrawItem* item = AddItem(draws, 0);
    if (item == nullptr) return;
    item->particles = system;
    item->localToWorld = system->simulationToWorld();
    for (const anim::Particle& particle : system->particles()) {
        // Only the centre goes through the matrix: a particle of size 2 reaches 1 each way along
        // the world axes, whatever scale the matrix holds.
        const Vector3 centre(item->localToWorld * Vector4(particle.position, 1.0f));
        const Vector3 half(particle.size * 0.5f);
        item->worldBounds.Encapsulate(Bounds(centre - half, centre + half));
    }
}

}  // namespace engine::render
