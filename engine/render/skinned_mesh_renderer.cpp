/*
 * Draws rigid meshes that ride on bones. Bones are held as object handles and resolved to
 * transforms at each use, so a bone whose object is gone comes back null and its parts are
 * skipped. Parts name their bone by its position in the list, so binding the bones in another
 * order moves parts already attached.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/bone_lookup.h"

namespace engine::render {

Transform* SkinnedMeshRenderer::rootBone() const {
    GameObject* root = root_.Get();
    return root ? &root->transform() : nullptr;
}

void SkinnedMeshRenderer::SetRootBone(Transform* root) {
    root_ = root ? ObjectHandle(&root->gameObject()) : ObjectHandle();
}

Transform* SkinnedMeshRenderer::bone(int index) const {
    if (index < 0 || index >= boneCount()) return nullptr;
    GameObject* object = bones_[static_cast<std::size_t>(index)].Get();
    return object ? &object->transform() : nullptr;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.clear();
    for (Transform* bone : bones) {
        // A null bone still takes a slot, so the later indices stay those of the caller's list.
        bones_.push_back(bone ? ObjectHandle(&bone->gameObject()) : ObjectHandle());
    }
}

Result<void> SkinnedMeshRenderer::BindBones(const std::vector<std::string>& namesOrPaths) {
    // Cleared before the root is checked, so a missing root leaves no bones from an earlier
    // binding.
    bones_.clear();
    Transform* root = rootBone();
    if (root == nullptr) return Error{"no root bone to find bones below"};
    for (const std::string& name : namesOrPaths) {
        Transform* found = FindBone(*root, name);
        if (found == nullptr) {
            return Error{"no bone '" + name + "' below '" + root->gameObject().name() + "'"};
        }
        bones_.push_back(ObjectHandle(&found->gameObject()));
    }
    return {};
}

int SkinnedMeshRenderer::AttachPart(BodyPart part) {
    parts_.push_back(std::move(part));
    return static_cast<int>(parts_.size()) - 1;
}

void SkinnedMeshRenderer::CollectDraws(std::vector<DrawItem>& draws) const {
    for (const BodyPart& part : parts_) {
        const Transform* holder = bone(part.bone);
        if (holder == nullptr || part.mesh == nullptr) continue;
        // The offset applies first, in the bone's space, and the bone's world matrix after it.
        const Matrix4 placement = holder->localToWorldMatrix() * part.offset;
        for (int submesh = 0; submesh < part.mesh->submeshCount(); ++submesh) {
            // With part.material at 2, a mesh of three submeshes takes materials 2, 3 and 4.
            AddDraw(draws, *part.mesh, submesh, part.material + submesh, placement);
        }
    }
}

}  // namespace engine::render
