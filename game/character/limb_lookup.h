#pragma once

#include <string_view>

#include "engine/assets/link.h"
#include "engine/core/component.h"

namespace game {

// The limb a design-time link names, else the bone of that name in the rig of owner's object
// (a body whose bones are built when it wakes cannot be linked to in its template).
engine::Transform* LimbOrBone(const engine::assets::Link<engine::GameObject>& limb,
                              const engine::Component& owner, std::string_view boneName);

}  // namespace game
