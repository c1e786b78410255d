#pragma once

#include <memory>
#include <utility>

#include "engine/assets/asset_ref.h"
#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine::render {

// Which mesh an object shows; its MeshRenderer draws it. Meshes are shared between objects.
class MeshFilter : public Component {
public:
    // Design time: the mesh asset, given to sharedMesh by LoadRenderAssets (render_assets.h).
    assets::AssetRef<Mesh> mesh;

    template <class V>
    void Reflect(V& v) {
        v("mesh", mesh);
    }

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> shared) { mesh_ = std::move(shared); }

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine::render
