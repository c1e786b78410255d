#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/assets/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/result.h"
#include "engine/render/mesh.h"

namespace engine::render {

// Which mesh an object shows; its MeshRenderer draws it. Meshes are shared between objects.
class MeshFilter : public Component {
public:
    using MeshSource =
        std::function<Result<std::shared_ptr<const Mesh>>(const assets::AssetRef<Mesh>&)>;

    // Design time: the mesh asset, read through the source LoadRenderAssets gives
    // (render_assets.h).
    assets::AssetRef<Mesh> mesh;

    template <class V>
    void Reflect(V& v) {
        v("mesh", mesh);
    }

    // The mesh set, else the design-time asset read from its source on this first call: a level
    // holds thousands of scenery parts, and a run that never draws should never build them. A
    // failed read is logged once and leaves the filter without a mesh.
    const std::shared_ptr<const Mesh>& sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<const Mesh> shared);
    // The design-time asset is read from source when the mesh is first asked for; a mesh set
    // before is dropped.
    void ReadMeshWhenAsked(MeshSource source);

private:
    mutable std::shared_ptr<const Mesh> mesh_;
    mutable MeshSource source_;
};

}  // namespace engine::render
