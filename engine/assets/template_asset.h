#pragma once

#include <memory>
#include <utility>

#include "engine/assets/asset_type.h"
#include "engine/assets/object_node.h"

namespace engine::assets {

// A template (prefab): one object tree with its components' design-time fields, instantiated
// as often as needed. Its files have the type "Template".
class TemplateAsset {
public:
    explicit TemplateAsset(ObjectNode root) : root_(std::move(root)) {}
    const ObjectNode& root() const { return root_; }

private:
    ObjectNode root_;
};

std::unique_ptr<AssetType> MakeTemplateAssetType();

}  // namespace engine::assets
