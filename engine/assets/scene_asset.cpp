/*
 * Turns the JSON body of a scene file into a constant SceneAsset. Load reads the objects in file
 * order, moves them into the asset and then checks their links together, because the check needs
 * the whole list of top-level objects. The first failure ends the load with its message, and no
 * partial scene is handed out.
 */
#include "engine/assets/scene_asset.h"

#include <string>

#include "engine/assets/object_tree_reader.h"

namespace engine::assets {
namespace {

// {"type": "Scene", "objects": [object, ...]}
class SceneAssetType final : public AssetType {
public:
    SceneAssetType() : AssetType("Scene", typeid(SceneAsset)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             AssetDatabase& database) const override {
        const auto objects = body.find("objects");
        if (objects == body.end()) {
            return Error{"member 'objects': missing required field"};
        }
        if (!objects->is_array()) {
            return Error{"member 'objects': expected an array"};
        }
        std::vector<ObjectNode> nodes;
        for (std::size_t i = 0; i < objects->size(); ++i) {
            auto node =
                ReadObjectNode((*objects)[i], "objects[" + std::to_string(i) + "]", database);
            if (!node) {
                return Error{node.error()};
            }
            nodes.push_back(std::move(node.value()));
        }
        // The asset takes the nodes before the link check because TopNode holds plain pointers:
        // these point into the asset's own vector, which no longer changes.
        auto asset = std::make_shared<const SceneAsset>(std::move(nodes));
        std::vector<TopNode> tops;
        for (std::size_t i = 0; i < asset->objects().size(); ++i) {
            tops.push_back({"objects[" + std::to_string(i) + "]", &asset->objects()[i]});
        }
        if (auto linked = CheckLinks(tops); !linked) {
            return Error{linked.error()};
        }
        return std::shared_ptr<const void>(std::move(asset));
    }
};

}  // namespace

std::unique_ptr<AssetType> MakeSceneAssetType() {
    return std::make_unique<SceneAssetType>();
}

}  // namespace engine::assets
