/*
 * Builds a tree of objects from an armature and hands out their transforms by index or by name.
 * The handles are kept in the armature's order, so an index found in the armature fits them
 * directly. Each lookup resolves its handle again, so callers should expect null.
 */
#include "engine/anim/armature_bones.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::anim {

ArmatureBones::ArmatureBones(std::shared_ptr<const Armature> armature,
                             std::vector<ObjectHandle> bones)
    : armature_(std::move(armature)), bones_(std::move(bones)) {}

Transform* ArmatureBones::Bone(int index) const {
    // An unknown name arrives here as -1 from FindBone and ends as null.
    if (index < 0 || index >= boneCount()) {
        return nullptr;
    }
    GameObject* bone = bones_[index].Get();
    return bone != nullptr ? &bone->transform() : nullptr;
}

Transform* ArmatureBones::Bone(std::string_view name) const {
    return armature_ != nullptr ? Bone(armature_->FindBone(name)) : nullptr;
}

ArmatureBones BuildArmature(std::shared_ptr<const Armature> armature, Transform& parent) {
    World& world = parent.gameObject().world();
    std::vector<ObjectHandle> bones;
    std::vector<Transform*> made;
    for (const ArmatureBone& bone : armature->bones()) {
        // Parents precede children, so made already holds the parent's transform.
        Transform& under = bone.parent >= 0 ? *made[bone.parent] : parent;
        GameObject& object = world.CreateObject(bone.name, &under);
        object.transform().SetLocalPosition(bone.restPosition);
        object.transform().SetLocalRotation(bone.restRotation);
        made.push_back(&object.transform());
        bones.emplace_back(&object);
    }
    return ArmatureBones(armature, std::move(bones));
}

}  // namespace engine::anim
