#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/math.h"
#include "engine/render/bounds.h"

namespace engine::render {

// A run of the index list drawn with one material: submesh i takes the renderer's material i.
struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
};

// Triangles with per-vertex attributes. Normals, uvs and colours are either empty or one per
// position. A triangle (a, b, c) faces the side that cross(b - a, c - a) points to, which is
// clockwise as seen by the camera in our left-handed axes.
struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes;
    Bounds bounds;  // of the positions, as of the last RecalculateBounds
    // Changed by whoever rebuilds the mesh in place each frame (a posed model), so a backend
    // holding a copy takes it again.
    std::uint64_t revision = 0;

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // A mesh that lists no submeshes is one submesh of all its indices.
    int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh submesh(int index) const {
        if (submeshes.empty()) return {0, static_cast<int>(indices.size())};
        return submeshes[static_cast<std::size_t>(index)];
    }

    void RecalculateBounds();
    // Every vertex takes this colour (our blocky art is coloured per vertex).
    void SetColor(const Color& color);
    // Adds other's vertices placed by the matrix, and its submeshes after this mesh's; the
    // bounds grow to hold the added vertices.
    void Append(const Mesh& other, const Matrix4& placement);
    // Attribute lists of the right length, whole triangles, indices and submeshes in range.
    Result<void> Validate() const;
};

}  // namespace engine::render
