#include "engine/assets/instantiate.h"

#include "engine/assets/object_tree_builder.h"

namespace engine::assets {

GameObject& Instantiate(World& world, const TemplateAsset& asset, Transform* parent,
                        const BuildHooks* hooks) {
    ObjectTreeBuilder builder(world, hooks);
    GameObject& root = builder.AddTop(asset.root(), parent);
    builder.Finish();
    return root;
}

}  // namespace engine::assets
