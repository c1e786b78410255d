/*
 * Finds a transform below a root, trying the text as a path first, so a path match wins over a
 * same-named bone met earlier in the search by name.
 */
#include "engine/render/bone_lookup.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::render {
namespace {

Transform* FindByName(const Transform& parent, std::string_view name) {
    for (Transform* child : parent.children()) {
        if (child->gameObject().name() == name) return child;
        // A child's whole subtree comes before its next sibling, so a deep match can beat a
        // shallower one.
        if (Transform* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Transform* FindBone(const Transform& root, std::string_view nameOrPath) {
    if (Transform* found = root.Find(nameOrPath)) return found;
    return FindByName(root, nameOrPath);
}

}  // namespace engine::render
