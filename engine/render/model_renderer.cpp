#include "engine/render/model_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/bone_lookup.h"

namespace engine::render {

Result<void> ModelRenderer::SetModel(std::shared_ptr<const SkinnedMesh> loaded,
                                     const anim::Armature& rig) {
    model_.reset();
    bones_.clear();
    if (loaded == nullptr) return Error{"no model"};
    if (loaded->skinned()) {
        for (const anim::ArmatureBone& bone : rig.bones()) {
            Transform* found = FindBone(transform(), bone.name);
            if (found == nullptr) {
                bones_.clear();
                return Error{"no bone '" + bone.name + "' below '" + gameObject().name() + "'"};
            }
            bones_.push_back(ObjectHandle(&found->gameObject()));
        }
    }
    model_ = std::move(loaded);
    posed_ = model_->mesh;
    return {};
}

void ModelRenderer::CollectDraws(std::vector<DrawItem>& draws) const {
    if (model_ == nullptr) return;
    const Matrix4 toWorld = transform().localToWorldMatrix();
    if (model_->skinned()) {
        const Matrix4 toModel = glm::inverse(toWorld);
        std::vector<Matrix4> placements;
        placements.reserve(bones_.size());
        for (const ObjectHandle& bone : bones_) {
            const GameObject* object = bone.Get();
            if (object == nullptr) return;  // the rig is being torn down
            placements.push_back(toModel * object->transform().localToWorldMatrix());
        }
        posed_ = PoseMesh(*model_, placements);
        posed_.RecalculateBounds();
        posed_.revision = ++poses_;
    }
    for (int submesh = 0; submesh < posed_.submeshCount(); ++submesh) {
        AddDraw(draws, posed_, submesh, submesh, toWorld);
    }
}

}  // namespace engine::render
