/*
 * Builds the box and the plane, and holds the winding and finishing steps that the round shapes
 * use too. A shape adds its vertices before its triangles, since AddTriangle reads their positions
 * and normals, and calls Finish last, because colours, submesh and bounds are taken from the lists
 * as they stand.
 */
#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "engine/render/mesh_building.h"
#include "engine/render/procedural_meshes.h"

namespace engine::render::meshes {
namespace detail {

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3& pa = mesh.positions[a];
    const Vector3 facing = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    const Vector3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // Swapping two corners turns the triangle round. On the +x face of a box of size 2, the
    // corners (1, -1, -1), (1, -1, 1), (1, 1, 1) give a cross product of (-4, 0, 0) against
    // normals summing to (3, 0, 0), so b and c change places.
    if (glm::dot(facing, normal) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

Mesh& Finish(Mesh& mesh, std::string name) {
    mesh.name = std::move(name);
    mesh.SetColor(Color{});
    mesh.submeshes = {{0, static_cast<int>(mesh.indices.size())}};
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace detail

Mesh Box(const Vector3& size) {
    const Vector3 half = size * 0.5f;
    Mesh mesh;
    // Each face: its normal and the two axes spanning it.
    const std::array<std::array<Vector3, 3>, 6> faces = {{
        {Vector3{1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0}},
        {Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0}},
        {Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
        {Vector3{0, -1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
        {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{0, 1, 0}},
        {Vector3{0, 0, -1}, Vector3{1, 0, 0}, Vector3{0, 1, 0}},
    }};
    for (const auto& [normal, u, v] : faces) {
        // Corners are not shared between faces, as each face needs its own normal: 6 x 4 = 24
        // vertices.
        std::array<std::uint32_t, 4> corner{};
        const std::array<Vector2, 4> square = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (int i = 0; i < 4; ++i) {
            // The sum is a corner of the cube from -1 to 1, and half then scales each axis on its
            // own.
            const Vector3 position = (normal + u * square[i].x + v * square[i].y) * half;
            corner[i] = detail::AddVertex(mesh, position, normal, (square[i] + 1.0f) * 0.5f);
        }
        detail::AddQuad(mesh, corner[0], corner[1], corner[2], corner[3]);
    }
    return detail::Finish(mesh, "Box");
}

Mesh Plane(float width, float depth, int subdivisions) {
    // Zero or less still gives one square, and keeps the uv divisions below from dividing by zero.
    const int n = std::max(1, subdivisions);
    Mesh mesh;
    for (int row = 0; row <= n; ++row) {
        for (int column = 0; column <= n; ++column) {
            const Vector2 uv{static_cast<float>(column) / n, static_cast<float>(row) / n};
            detail::AddVertex(mesh, {(uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth}, {0, 1, 0},
                              uv);
        }
    }
    // Matches the order the vertices were added in, n + 1 to a row: with n = 2, row 1 column 2 is
    // vertex 1 * 3 + 2 = 5.
    const auto at = [n](int row, int column) {
        return static_cast<std::uint32_t>(row * (n + 1) + column);
    };
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            detail::AddQuad(mesh, at(row, column), at(row, column + 1), at(row + 1, column + 1),
                            at(row + 1, column));
        }
    }
    return detail::Finish(mesh, "Plane");
}

}  // namespace engine::render::meshes
