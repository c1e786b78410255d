#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::anim {

// One bone: its parent (an earlier bone; -1 for the root) and its rest placement relative to
// that parent.
struct ArmatureBone {
    std::string name;
    int parent = -1;
    Vector3 restPosition{0.0f};
    Quaternion restRotation{1, 0, 0, 0};
};

// A rig's named bones, parents before children, so one walk in order visits every bone after
// its parent. Loaded from an "Armature" asset (armature_asset.h).
class Armature {
public:
    explicit Armature(std::vector<ArmatureBone> bones) : bones_(std::move(bones)) {}

    const std::vector<ArmatureBone>& bones() const { return bones_; }
    int boneCount() const { return static_cast<int>(bones_.size()); }
    int FindBone(std::string_view name) const;  // -1 when there is none
    // Each bone's rest placement in the armature's own space, in bone order: what a model
    // skinned on this rig is bound to.
    std::vector<Matrix4> RestPlacements() const;

private:
    std::vector<ArmatureBone> bones_;
};

}  // namespace engine::anim
