#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/result.h"
#include "engine/render/renderer.h"

namespace engine::render {

// A body drawn on a skeleton. Our fighters are not skinned meshes but boxes that follow
// bones: each body part is a mesh held by one bone at an offset, so the part moves exactly as
// the bone the animation or the ragdoll moves.
class SkinnedMeshRenderer : public Renderer {
public:
    // How a body part is written: the bone holding it (found by name below the renderer's
    // object), its mesh asset, its placement in the bone's space, and its material index.
    struct BodyPartData {
        std::string bone;
        assets::AssetRef<Mesh> mesh;
        Vector3 position{0, 0, 0};
        Vector3 rotation{0, 0, 0};  // Euler degrees
        Vector3 scale{1, 1, 1};
        int material = 0;

        template <class V>
        void Reflect(V& v) {
            v("bone", bone);
            v("mesh", mesh);
            v("position", position);
            v("rotation", rotation);
            v("scale", scale);
            v("material", material);
        }
    };

    // Design time: the parts LoadRenderAssets binds to bones and attaches.
    std::vector<BodyPartData> partAssets;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("parts", partAssets);
    }

    struct BodyPart {
        int bone = 0;
        std::shared_ptr<const Mesh> mesh;
        Matrix4 offset{1.0f};  // the part's placement in its bone's space
        int material = 0;      // the material of the mesh's submesh 0; submesh i takes material + i
    };

    Transform* rootBone() const;
    void SetRootBone(Transform* root);
    int boneCount() const { return static_cast<int>(bones_.size()); }
    // Null for an index out of range or a bone whose object is gone.
    Transform* bone(int index) const;
    void SetBones(const std::vector<Transform*>& bones);
    // Finds each bone below the root bone by its path ("Hips/Spine/Head") or, failing that,
    // by its name anywhere below. Fails naming the first bone not found; the bones found
    // until then are kept.
    Result<void> BindBones(const std::vector<std::string>& namesOrPaths);

    // The new part's index.
    int AttachPart(BodyPart part);
    const std::vector<BodyPart>& parts() const { return parts_; }
    void ClearParts() { parts_.clear(); }

    // Every part whose bone and mesh exist, placed by the bone's world matrix.
    void CollectDraws(std::vector<DrawItem>& draws) const override;

private:
    ObjectHandle root_;
    std::vector<ObjectHandle> bones_;
    std::vector<BodyPart> parts_;
};

}  // namespace engine::render
