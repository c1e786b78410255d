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

namespace {
// Keeps an attribute list one per position when either mesh has it: this mesh's entries (fill
// where it had none), then the other's converted (fill where that one has none).
template <class T, class Convert>
void AppendAttribute(std::vector<T>& list, std::size_t ownCount, const std::vector<T>& from,
                     std::size_t added, const T& fill, Convert convert) {
    if (list.empty() && from.empty()) return;
    list.resize(ownCount, fill);
    for (std::size_t i = 0; i < added; ++i) {
        list.push_back(i < from.size() ? convert(from[i]) : fill);
    }
}
}  // namespace

void Mesh::Append(const Mesh& other, const Matrix4& placement) {
    const std::size_t ownCount = positions.size();
    const std::size_t added = other.positions.size();
    const int indexBase = static_cast<int>(indices.size());
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(placement));
    const auto same = [](const auto& value) { return value; };

    AppendAttribute(positions, ownCount, other.positions, added, Vector3{0.0f},
                    [&](const Vector3& p) { return Vector3(placement * Vector4(p, 1.0f)); });
    AppendAttribute(normals, ownCount, other.normals, added, Vector3{0, 1, 0},
                    [&](const Vector3& n) { return glm::normalize(normalMatrix * n); });
    AppendAttribute(uvs, ownCount, other.uvs, added, Vector2{0.0f}, same);
    AppendAttribute(colors, ownCount, other.colors, added, Color{}, same);

    for (std::uint32_t index : other.indices) {
        indices.push_back(static_cast<std::uint32_t>(ownCount) + index);
    }
    // This mesh's own triangles keep a submesh of their own once others are listed.
    if (submeshes.empty() && indexBase > 0) submeshes.push_back({0, indexBase});
    for (int i = 0; i < other.submeshCount(); ++i) {
        const SubMesh submesh = other.submesh(i);
        submeshes.push_back({indexBase + submesh.indexStart, submesh.indexCount});
    }
    // The bounds grow by the added vertices alone: a scenery chunk merged from a thousand parts
    // would otherwise walk all its vertices again for every part.
    if (ownCount > 0 && bounds.empty()) {
        RecalculateBounds();
        return;
    }
    if (ownCount == 0) bounds = Bounds();
    for (std::size_t i = ownCount; i < positions.size(); ++i) bounds.Encapsulate(positions[i]);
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
