#pragma once

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine::render {

// Which mesh an object shows; its MeshRenderer draws it. Meshes are shared between objects.
class MeshFilter : public Component {
public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine::render
