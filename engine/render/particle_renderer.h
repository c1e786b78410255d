#pragma once

#include "engine/render/renderer.h"

namespace engine::render {

// Draws the particles of the ParticleSystem on the same object with material 0, each a quad
// facing the camera, of the particle's size and tinted by its colour.
class ParticleRenderer : public Renderer {
public:
    // One item while the system holds particles, bounded by them in world space.
    void CollectDraws(std::vector<DrawItem>& draws) const override;
};

}  // namespace engine::render
