#pragma once

#include "engine/render/renderer.h"

namespace engine::render {

// Draws the mesh of the MeshFilter on the same object, submesh i with material i.
class MeshRenderer : public Renderer {
public:
    void CollectDraws(std::vector<DrawItem>& draws) const override;
};

}  // namespace engine::render
