/*
 * Turns the JSON body of a template file into a constant TemplateAsset. Load reads the single root
 * object with everything below it, stores it in the asset and then checks its links; any failure
 * is passed on instead of an asset.
 */
#include "engine/assets/template_asset.h"

#include "engine/assets/object_tree_reader.h"

namespace engine::assets {
namespace {

// {"type": "Template", "root": {object}}
class TemplateAssetType final : public AssetType {
public:
    TemplateAssetType() : AssetType("Template", typeid(TemplateAsset)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             AssetDatabase& database) const override {
        const auto root = body.find("root");
        if (root == body.end()) {
            return Error{"member 'root': missing required field"};
        }
        auto node = ReadObjectNode(*root, "root", database);
        if (!node) {
            return Error{node.error()};
        }
        auto asset = std::make_shared<const TemplateAsset>(std::move(node.value()));
        // The only top-level object is the root, so links are checked against this one tree,
        // through a pointer to the node the asset already owns.
        if (auto linked = CheckLinks({{"root", &asset->root()}}); !linked) {
            return Error{linked.error()};
        }
        return std::shared_ptr<const void>(std::move(asset));
    }
};

}  // namespace

std::unique_ptr<AssetType> MakeTemplateAssetType() {
    return std::make_unique<TemplateAssetType>();
}

}  // namespace engine::assets
