/*
 * Turns the JSON body of a mesh asset into one Mesh, either read from a binary glTF file or merged
 * from procedural shapes. Load fills a MeshData, then takes one of the two ways; for parts,
 * BuildShape makes each shape around the origin, and Append places it in the merged mesh in the
 * order listed. The first part that fails ends the load, so a half-built mesh is never returned.
 */
#include "engine/render/mesh_asset.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/read_fields.h"
#include "engine/render/asset_members.h"
#include "engine/render/glb_reader.h"
#include "engine/render/procedural_meshes.h"

namespace engine::render {
namespace {

using detail::Member;
using detail::MemberError;

Result<Mesh> BuildShape(const MeshPartData& part, const std::string& path) {
    // Zero or less picks the default, which depends on the shape: 8 rings from pole to pole for a
    // sphere, 4 per hemisphere for a capsule.
    const auto rings = [&](int fallback) { return part.rings > 0 ? part.rings : fallback; };
    if (part.shape == "box") return meshes::Box(part.size);
    if (part.shape == "plane") return meshes::Plane(part.size.x, part.size.z, part.subdivisions);
    if (part.shape == "sphere") return meshes::Sphere(part.radius, part.segments, rings(8));
    if (part.shape == "cylinder") return meshes::Cylinder(part.radius, part.height, part.segments);
    if (part.shape == "capsule") {
        return meshes::Capsule(part.radius, part.height, part.segments, rings(4));
    }
    if (part.shape == "cone") return meshes::Cone(part.radius, part.height, part.segments);
    return MemberError(
        Member(path, "shape"),
        "no shape '" + part.shape + "' (box, plane, sphere, cylinder, capsule or cone)");
}

class MeshAssetType final : public assets::AssetType {
public:
    MeshAssetType() : AssetType("Mesh", typeid(Mesh)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             assets::AssetDatabase& database) const override {
        MeshData data;
        if (auto read = assets::ReadFields(body, data, {}, database); !read) {
            return Error{read.error()};
        }
        if (!data.file.empty()) {
            if (!data.parts.empty())
                return MemberError("file", "a mesh is parts or a file, not both");
            // No bone names are passed, and only the mesh of the model read is kept.
            auto model = ReadGlb(database.root() / data.file, {});
            if (!model) return MemberError("file", model.error());
            return std::shared_ptr<const void>(
                std::make_shared<Mesh>(std::move(model.value().mesh)));
        }
        if (data.parts.empty()) return MemberError("parts", "a mesh has at least one part");
        auto mesh = std::make_shared<Mesh>();
        for (std::size_t i = 0; i < data.parts.size(); ++i) {
            const MeshPartData& part = data.parts[i];
            const std::string path = "parts[" + std::to_string(i) + "]";
            auto shape = BuildShape(part, path);
            if (!shape) return Error{shape.error()};
            // Replaces the white that the shape was finished with. This has to come before Append,
            // which copies the colours as they are at that moment.
            shape.value().SetColor(part.color);
            mesh->Append(shape.value(),
                         detail::Placement(part.position, part.rotation, part.scale));
        }
        // Append has listed a submesh for each part; one run over all the indices replaces them,
        // so the mesh takes a single material. Two boxes of 36 indices leave {0, 36} and {36, 36},
        // which become {0, 72}.
        mesh->submeshes = {{0, static_cast<int>(mesh->indices.size())}};
        return std::shared_ptr<const void>(std::move(mesh));
    }
};

}  // namespace

std::unique_ptr<assets::AssetType> MakeMeshAssetType() {
    return std::make_unique<MeshAssetType>();
}

}  // namespace engine::render
