#pragma once

#include <cstdint>
#include <string>

#include "engine/render/mesh.h"

// Steps shared by the procedural shapes; not part of the render interface.
namespace engine::render::meshes::detail {

inline std::uint32_t AddVertex(Mesh& mesh, const Vector3& position, const Vector3& normal,
                               const Vector2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// Winds the triangle so that it faces the way its vertex normals point; each shape then only
// says which three vertices make a triangle.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

// Two triangles over four vertices going round the quad.
inline void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                    std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// White colours, one submesh, bounds.
Mesh& Finish(Mesh& mesh, std::string name);

}  // namespace engine::render::meshes::detail
