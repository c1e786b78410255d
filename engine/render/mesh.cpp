#include "engine/render/mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine::render {

void Mesh::RecalculateBounds() {
    bounds = Bounds();
    for (const Vector3& position : positions) bounds.Encapsulate(position);
}

void Mesh::SetColor(const Color& color) {
    colors.assign(positions.size(), color);
}

void Mesh::Append(const Mesh& other, const Matrix4& placement) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    const int indexBase = static_cast<int>(indices.size());
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(placement));
    // Attributes this mesh lacks but other has (or the reverse) are padded so every list stays
    // one per position.
    auto pad = [&](auto& list, const auto& fill) {
        if (list.size() < positions.size()) list.resize(positions.size(), fill);
    };
    const bool hasNormals = !normals.empty() || !other.normals.empty();
    const bool hasUvs = !uvs.empty() || !other.uvs.empty();
    const bool hasColors = !colors.empty() || !other.colors.empty();
    if (hasNormals) pad(normals, Vector3{0, 1, 0});
    if (hasUvs) pad(uvs, Vector2{0.0f});
    if (hasColors) pad(colors, Color{});

    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vector3(placement * Vector4(other.positions[i], 1.0f)));
        if (hasNormals) {
            normals.push_back(i < other.normals.size()
                                  ? glm::normalize(normalMatrix * other.normals[i])
                                  : Vector3{0, 1, 0});
        }
        if (hasUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2{0.0f});
        if (hasColors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color{});
    }
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
    if (other.submeshes.empty()) {
        submeshes.push_back({indexBase, static_cast<int>(other.indices.size())});
    }
    for (const SubMesh& submesh : other.submeshes) {
        submeshes.push_back({indexBase + submesh.indexStart, submesh.indexCount});
    }
    RecalculateBounds();
}

Result<void> Mesh::Validate() const {
    const std::string what = "mesh '" + name + "': ";
    const std::size_t count = positions.size();
    if (!normals.empty() && normals.size() != count) return Error{what + "normals per vertex"};
    if (!uvs.empty() && uvs.size() != count) return Error{what + "uvs per vertex"};
    if (!colors.empty() && colors.size() != count) return Error{what + "colours per vertex"};
    if (indices.size() % 3 != 0) return Error{what + "indices are not whole triangles"};
    for (std::uint32_t index : indices) {
        if (index >= count) {
            return Error{what + "index " + std::to_string(index) + " past " +
                         std::to_string(count) + " vertices"};
        }
    }
    for (const SubMesh& submesh : submeshes) {
        if (submesh.indexStart < 0 || submesh.indexCount < 0 || submesh.indexCount % 3 != 0 ||
            static_cast<std::size_t>(submesh.indexStart + submesh.indexCount) > indices.size()) {
            return Error{what + "submesh outside the indices"};
        }
    }
    return {};
}

}  // namespace engine::render
