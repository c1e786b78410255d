#include "engine/assets/instantiate.h"

#include "engine/assets/object_tree_builder.h"
#include "engine/core/game_object.h"

namespace engine::assets {

GameObject& Instantiate(World& world, const TemplateAsset& asset, Transform* parent,
                        const BuildHooks* hooks, const std::optional<InstancePlacement>& at) {
    ObjectTreeBuilder builder(world, hooks);
    GameObject& root = builder.AddTop(asset.root(), parent);
    // Still inactive: nothing has woken, and no collider has entered the physics.
    if (at) root.transform().SetPositionAndRotation(at->position, at->rotation);
    builder.Finish();
    return root;
}

}  // namespace engine::assets
