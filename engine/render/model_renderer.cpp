/*
 * Draws a model, following the objects of a rig when it is skinned. SetModel drops any bones bound
 * before; the next CollectDraws of a skinned model finds them by name, and while they stay bound
 * each call poses the mesh anew into posed_. A model without a skin skips both steps and is drawn
 * from the copy SetModel made.
 */
#include "engine/render/model_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/bone_lookup.h"

namespace engine::render {

void ModelRenderer::SetModel(std::shared_ptr<const SkinnedMesh> loaded,
                             std::shared_ptr<const anim::Armature> bones) {
    model_ = std::move(loaded);
    armature_ = std::move(bones);
    bones_.clear();
    if (model_) posed_ = model_->mesh;
}

Result<void> ModelRenderer::BindBones() const {
    bones_.clear();
    if (model_ == nullptr || !model_->skinned()) return {};
    if (armature_ == nullptr) return Error{"no rig for a skinned model"};
    // Only an unset link falls back to this object; a link whose object no longer exists gives
    // null and fails below.
    const GameObject* root = rig.get() ? rig.get() : rig.isSet() ? nullptr : &gameObject();
    if (root == nullptr) return Error{"its rig is gone"};
    // Gathered aside and moved over at the end, so a bone missing halfway leaves bones_ empty and
    // CollectDraws binds again next time.
    std::vector<ObjectHandle> found;
    for (const anim::ArmatureBone& bone : armature_->bones()) {
        Transform* placed = FindBone(root->transform(), bone.name);
        if (placed == nullptr) {
            return Error{"no bone '" + bone.name + "' below '" + root->name() + "'"};
        }
        found.push_back(ObjectHandle(&placed->gameObject()));
    }
    bones_ = std::move(found);
    return {};
}

void ModelRenderer::CollectDraws(std::vector<DrawItem>& draws) const {
    if (model_ == nullptr) return;
    const Matrix4 toWorld = transform().localToWorldMatrix();
    if (model_->skinned()) {
        if (bones_.empty()) {
            if (auto bound = BindBones(); !bound) {
                if (!warned_)
                    Log::Warning("ModelRenderer on '" + gameObject().name() +
                                 "': " + bound.error());
                warned_ = true;
                return;
            }
        }
        // Bones are placed relative to this object because the draw applies toWorld afterwards.
        // With the object at x = 3 and a bone at x = 5, unrotated and unscaled, the placement is x
        // = 2.
        const Matrix4 toModel = glm::inverse(toWorld);
        std::vector<Matrix4> placements;
        placements.reserve(bones_.size());
        for (const ObjectHandle& bone : bones_) {
            const GameObject* object = bone.Get();
            if (object == nullptr) {  // the rig was rebuilt or is being torn down
                // Nothing is drawn this time; with the handles dropped, the next call looks the
                // bones up again by name.
                bones_.clear();
                return;
            }
            placements.push_back(toModel * object->transform().localToWorldMatrix());
        }
        posed_ = PoseMesh(*model_, placements);
        posed_.RecalculateBounds();
        // The assignment above replaced the whole mesh, its revision included, so the running
        // count lives outside it in poses_.
        posed_.revision = ++poses_;
    }
    for (int submesh = 0; submesh < posed_.submeshCount(); ++submesh) {
        AddDraw(draws, posed_, submesh, submesh, toWorld);
    }
}

}  // namespace engine::render
