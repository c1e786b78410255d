/*
 * Turns the JSON body of an armature asset into an immutable Armature, giving up at the first
 * fault with an error that carries the member's path. Load reads the body into plain data, then
 * converts the bones one by one, handing each conversion the bones accepted so far. That growing
 * list turns parent names into indices and ensures that a parent's index is smaller than its
 * child's, which RestPlacements and BuildArmature rely on.
 */
#include "engine/anim/armature_asset.h"

#include <algorithm>
#include <utility>

#include "engine/anim/armature.h"
#include "engine/anim/member_error.h"
#include "engine/assets/read_fields.h"

namespace engine::anim {
namespace {

using detail::Element;
using detail::Member;
using detail::MemberError;

Result<ArmatureBone> ConvertBone(const ArmatureBoneData& data,
                                 const std::vector<ArmatureBone>& earlier,
                                 const std::string& path) {
    ArmatureBone bone{.name = data.name};
    if (data.name.empty()) {
        return MemberError(Member(path, "name"), "a bone has a name");
    }
    // Searches accepted bones only, so a bone that names itself or a later bone as its parent is
    // refused like an unknown name.
    const auto indexOf = [&earlier](const std::string& name) {
        const auto found = std::ranges::find(earlier, name, &ArmatureBone::name);
        return found == earlier.end() ? -1 : static_cast<int>(found - earlier.begin());
    };
    if (indexOf(data.name) >= 0) {
        return MemberError(Member(path, "name"), "'" + data.name + "' is declared twice");
    }
    // The two sides differ in exactly the wrong cases: a first bone with a parent, or a later bone
    // without one.
    if (earlier.empty() != data.parent.empty()) {
        return MemberError(Member(path, "parent"),
                           earlier.empty() ? "the first bone is the root and has no parent"
                                           : "every bone but the first names its parent");
    }
    if (!earlier.empty()) {
        bone.parent = indexOf(data.parent);
        if (bone.parent < 0) {
            return MemberError(Member(path, "parent"),
                               "no bone '" + data.parent + "' listed before '" + data.name + "'");
        }
    }
    auto position = detail::ReadVector3(data.position, Member(path, "position"));
    if (!position) {
        return Error{position.error()};
    }
    auto rotation = detail::ReadVector3(data.rotation, Member(path, "rotation"));
    if (!rotation) {
        return Error{rotation.error()};
    }
    bone.restPosition = position.value();
    bone.restRotation = math::Euler(rotation.value());
    return bone;
}

class ArmatureAssetType final : public assets::AssetType {
public:
    ArmatureAssetType() : AssetType("Armature", typeid(Armature)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             assets::AssetDatabase& database) const override {
        ArmatureData data;
        if (auto read = assets::ReadFields(body, data, {.required = {"bones"}}, database); !read) {
            return Error{read.error()};
        }
        if (data.bones.empty()) {
            return MemberError("bones", "an armature has at least its root bone");
        }
        std::vector<ArmatureBone> bones;
        for (std::size_t i = 0; i < data.bones.size(); ++i) {
            auto bone = ConvertBone(data.bones[i], bones, Element("bones", i));
            if (!bone) {
                return Error{bone.error()};
            }
            // Appended only after its own conversion, so a bone's index here equals its position
            // in the asset.
            bones.push_back(std::move(bone.value()));
        }
        return std::shared_ptr<const void>(std::make_shared<const Armature>(std::move(bones)));
    }
};

}  // namespace

std::unique_ptr<assets::AssetType> MakeArmatureAssetType() {
    return std::make_unique<ArmatureAssetType>();
}

}  // namespace engine::anim
