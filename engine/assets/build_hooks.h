#pragma once

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::assets {

// Work done on freshly built objects from a template or scene, after their fields are copied
// and links bound and before anything wakes: giving components what they name by asset id
// (meshes, materials, animator controllers). Each hook gets a top object and walks its tree.
using BuildHook = std::function<void(GameObject& top)>;
using BuildHooks = std::vector<BuildHook>;

}  // namespace engine::assets
