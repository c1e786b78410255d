#pragma once

#include "engine/math/math.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"

namespace engine::anim {
class ParticleSystem;
}

namespace engine::render {

class Renderer;

// One submesh to draw with one material at one placement, or (mesh null) the particles of a
// system as camera-facing quads, placed by the system's simulation space. The pointers stay
// valid until the scene changes: the backend consumes a gathered frame before the next step.
struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const anim::ParticleSystem* particles = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;  // null when the renderer has none
    Matrix4 localToWorld{1.0f};
    Bounds worldBounds;
    int layer = 0;
};

}  // namespace engine::render
