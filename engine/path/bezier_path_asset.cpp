/*
 * Registers a loader that turns a JSON body into a fully built BezierPath, so a road that cannot
 * be built fails while loading and not at its first lookup.
 */
#include "engine/path/bezier_path_asset.h"

#include <memory>

#include "engine/path/bezier_path.h"

namespace engine {
namespace {

class BezierPathAssetType final : public assets::AssetType {
public:
    BezierPathAssetType() : AssetType("BezierPath", typeid(BezierPath)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             assets::AssetDatabase& database) const override {
        BezierPathSetup setup;
        if (auto read = assets::ReadFields(body, setup, {.required = {"points"}}, database);
            !read) {
            return Error{read.error()};
        }
        auto path = BezierPath::Create(setup);
        if (!path) {
            return Error{path.error()};
        }
        // The void pointer still destroys a BezierPath, because shared_ptr keeps the deleter made
        // here; the constructor registers that same type through typeid.
        return std::shared_ptr<const void>(std::make_shared<BezierPath>(std::move(path).value()));
    }
};

}  // namespace

void RegisterBezierPathAsset(assets::AssetDatabase& database) {
    database.RegisterType(std::make_unique<BezierPathAssetType>());
}

}  // namespace engine
