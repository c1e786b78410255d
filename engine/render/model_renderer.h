#pragma once

#include <memory>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/assets/asset_ref.h"
#include "engine/core/handle.h"
#include "engine/core/result.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh.h"

namespace engine::render {

// A modelled character drawn on its rig: the model's vertices follow the rig's bones, found
// by name below the renderer's object, and are posed when a frame is drawn (so a run without
// a window never poses). The model's space is the renderer's object.
class ModelRenderer : public Renderer {
public:
    // Design time: the model and the rig whose bone list its vertices are weighted against;
    // LoadRenderAssets loads both and binds the bones.
    assets::AssetRef<SkinnedMesh> model;
    assets::AssetRef<anim::Armature> armature;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("model", model);
        v("armature", armature);
    }

    // The model and its bones in the rig's order, each found below this object; fails naming
    // the first bone not found, and then draws nothing.
    Result<void> SetModel(std::shared_ptr<const SkinnedMesh> loaded, const anim::Armature& rig);
    bool hasModel() const { return model_ != nullptr; }

    void CollectDraws(std::vector<DrawItem>& draws) const override;

private:
    std::shared_ptr<const SkinnedMesh> model_;
    std::vector<ObjectHandle> bones_;
    // The pose of the last frame drawn; the frame's draw items point into it.
    mutable Mesh posed_;
    mutable std::uint64_t poses_ = 0;
};

}  // namespace engine::render
