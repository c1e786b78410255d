#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/assets/asset_ref.h"
#include "engine/assets/link.h"
#include "engine/core/handle.h"
#include "engine/core/result.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh.h"

namespace engine::render {

// A modelled character drawn on its rig: the model's vertices follow the rig's bones, found
// by name below the rig's object, and are posed when a frame is drawn (so a run without a
// window never poses). The model's space is the renderer's object. The bones are looked for
// at the first frame drawn, since a rig is often built when its object wakes, after loading.
class ModelRenderer : public Renderer {
public:
    // Design time: the model and the rig whose bone list its vertices are weighted against;
    // LoadRenderAssets loads both.
    assets::AssetRef<SkinnedMesh> model;
    assets::AssetRef<anim::Armature> armature;
    // The object the bones are below; unset: this one.
    assets::Link<GameObject> rig;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("model", model);
        v("armature", armature);
        v("rig", rig);
    }

    void SetModel(std::shared_ptr<const SkinnedMesh> loaded,
                  std::shared_ptr<const anim::Armature> bones);
    bool hasModel() const { return model_ != nullptr; }
    // Finds the model's bones in the rig's order; fails naming the first one not found, and
    // the model is not drawn until they are all there.
    Result<void> BindBones() const;

    void CollectDraws(std::vector<DrawItem>& draws) const override;

private:
    std::shared_ptr<const SkinnedMesh> model_;
    std::shared_ptr<const anim::Armature> armature_;
    mutable std::vector<ObjectHandle> bones_;
    // The pose of the last frame drawn; the frame's draw items point into it.
    mutable Mesh posed_;
    mutable std::uint64_t poses_ = 0;
    mutable bool warned_ = false;  // about bones not found, once
};

}  // namespace engine::render
