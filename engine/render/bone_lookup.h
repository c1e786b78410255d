#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace engine::render {

// The bone below root by its path ("Hips/Spine/Head") or, failing that, by its name anywhere
// below (depth first, the first of a name wins); null when there is none.
Transform* FindBone(const Transform& root, std::string_view nameOrPath);

}  // namespace engine::render
