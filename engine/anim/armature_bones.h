#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/core/handle.h"

namespace engine {
class Transform;
}

namespace engine::anim {

// The bone objects built for one armature, in the armature's order.
class ArmatureBones {
public:
    ArmatureBones() = default;
    ArmatureBones(std::shared_ptr<const Armature> armature, std::vector<ObjectHandle> bones);

    int boneCount() const { return static_cast<int>(bones_.size()); }
    // Null for a bone that was destroyed, or that the armature does not have.
    Transform* Bone(int index) const;
    Transform* Bone(std::string_view name) const;
    Transform* root() const { return Bone(0); }

private:
    std::shared_ptr<const Armature> armature_;
    std::vector<ObjectHandle> bones_;
};

// Makes one child object per bone under parent, named after the bone and placed at its rest
// placement: the root under parent, every other bone under its own parent bone.
ArmatureBones BuildArmature(std::shared_ptr<const Armature> armature, Transform& parent);

}  // namespace engine::anim
