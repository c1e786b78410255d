/*
 * Loads a model together with the rig it is skinned on. The armature is loaded before the model
 * file, because the file's reader needs the bone names to bind joints to; a failure in either is
 * reported under its own member.
 */
#include "engine/render/model_asset.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/read_fields.h"
#include "engine/render/asset_members.h"
#include "engine/render/glb_reader.h"
#include "engine/render/skinned_mesh.h"

namespace engine::render {
namespace {

class ModelAssetType final : public assets::AssetType {
public:
    // Load hands back a void pointer, so this typeid is what says that a "Model" is a SkinnedMesh.
    ModelAssetType() : AssetType("Model", typeid(SkinnedMesh)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             assets::AssetDatabase& database) const override {
        ModelData data;
        if (auto read =
                assets::ReadFields(body, data, {.required = {"file", "armature"}}, database);
            !read) {
            return Error{read.error()};
        }
        auto armature = database.Load(data.armature);
        if (!armature) return detail::MemberError("armature", armature.error());
        // Kept in the armature's order. ModelRenderer::BindBones walks the same list, so the
        // placements it poses with follow this order too.
        std::vector<std::string> boneNames;
        for (const anim::ArmatureBone& bone : armature.value()->bones()) {
            boneNames.push_back(bone.name);
        }
        auto model = ReadGlb(database.root() / data.file, boneNames);
        if (!model) return detail::MemberError("file", model.error());
        return std::shared_ptr<const void>(std::make_shared<SkinnedMesh>(std::move(model.value())));
    }
};

}  // namespace

std::unique_ptr<assets::AssetType> MakeModelAssetType() {
    return std::make_unique<ModelAssetType>();
}

}  // namespace engine::render
