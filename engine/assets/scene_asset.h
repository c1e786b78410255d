#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/asset_type.h"
#include "engine/assets/object_node.h"

namespace engine::assets {

// The content of a scene: its root objects in file order. Its files have the type "Scene".
class SceneAsset {
public:
    explicit SceneAsset(std::vector<ObjectNode> objects) : objects_(std::move(objects)) {}
    const std::vector<ObjectNode>& objects() const { return objects_; }

private:
    std::vector<ObjectNode> objects_;
};

std::unique_ptr<AssetType> MakeSceneAssetType();

}  // namespace engine::assets
