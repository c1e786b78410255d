/*
 * Finds bones by name and chains rest placements from the root down.
 */
#include "engine/anim/armature.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::anim {

int Armature::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &ArmatureBone::name);
    return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

std::vector<Matrix4> Armature::RestPlacements() const {
    std::vector<Matrix4> placements;
    placements.reserve(bones_.size());
    for (const ArmatureBone& bone : bones_) {
        const Matrix4 local =
            glm::translate(Matrix4(1.0f), bone.restPosition) * glm::mat4_cast(bone.restRotation);
        // The parent's matrix is already in the list because parents come first. Without
        // rotations, a root at height 1 and a child at 0.1 give 1.1.
        placements.push_back(
            bone.parent < 0 ? local : placements[static_cast<std::size_t>(bone.parent)] * local);
    }
    return placements;
}

}  // namespace engine::anim
