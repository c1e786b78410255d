#include "engine/anim/armature.h"

#include <algorithm>

namespace engine::anim {

int Armature::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &ArmatureBone::name);
    return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

}  // namespace engine::anim
