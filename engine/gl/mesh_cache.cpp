/*
 * Keeps meshes on the GPU between frames. Get uploads a mesh when it is new or its fingerprint has
 * changed and marks it as used in the current frame; EndFrame moves the frame count on and frees
 * what has gone unused too long. All vertex arrays read their placements from one instance buffer,
 * so SetInstances must come before the draw that uses them and replaces the previous set. The
 * OpenGL context must be current throughout, destruction included.
 */
#include "engine/gl/mesh_cache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/gl/shader_sources.h"

namespace engine::gl {
namespace {

// Interleave's order and the offsets in Upload must agree with this: 3 + 3 + 2 + 4 floats,
// starting at 0, 3, 6 and 8.
constexpr int kFloatsPerVertex = 12;  // position, normal, uv, colour

std::vector<float> Interleave(const render::Mesh& mesh) {
    std::vector<float> data;
    data.reserve(mesh.positions.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3 p = mesh.positions[i];
        // Normals, uvs and colours may be missing or shorter than the positions; the vertices left
        // over get an upward normal, a zero uv and the default colour.
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.0f);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    return data;
}

// The attribute remembers the array buffer bound at this moment, so the right buffer and vertex
// array must be bound before the call.
void Attribute(unsigned location, int size, int offsetFloats) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
}

}  // namespace

MeshCache::MeshCache() {
    glGenBuffers(1, &instances_);
}

MeshCache::~MeshCache() {
    for (auto& [mesh, entry] : entries_) Release(entry.gpu);
    glDeleteBuffers(1, &instances_);
}

void MeshCache::SetInstances(const std::vector<Matrix4>& placements) {
    const auto bytes = static_cast<GLsizeiptr>(placements.size() * sizeof(Matrix4));
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Fresh storage lets the driver keep the old data for draws still under way instead of waiting
    // for them. The buffer's name stays, so the vertex arrays that point to it remain valid.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, placements.data());
}

// Cheap enough to take on each Get, as it doesn't walk the vertices. An edit that keeps the
// counts, bounds and first position is noticed only if the mesh's revision changes.
MeshCache::Fingerprint MeshCache::FingerprintOf(const render::Mesh& mesh) {
    return {mesh.vertexCount(),
            mesh.indices.size(),
            mesh.bounds.min(),
            mesh.bounds.max(),
            mesh.positions.empty() ? Vector3(0.0f) : mesh.positions.front(),
            mesh.revision};
}

const GpuMesh& MeshCache::Get(const render::Mesh& mesh) {
    // An unknown address gets an empty entry here, whose zero vertex array forces the upload
    // below.
    Entry& entry = entries_[&mesh];
    entry.lastUsed = frame_;
    const Fingerprint fingerprint = FingerprintOf(mesh);
    if (entry.gpu.vertexArray == 0 || !(entry.fingerprint == fingerprint)) {
        Upload(mesh, entry.gpu);
        entry.fingerprint = fingerprint;
    }
    return entry.gpu;
}

void MeshCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A mesh last used in frame 10 is still kept at 130, where the difference is 120, and
        // released at 131. References from Get to a released mesh end here.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            Release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const render::Mesh& mesh, GpuMesh& gpu) const {
    // A changed mesh keeps its names and only gets new contents.
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    const std::vector<float> vertices = Interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so that array must be bound here and
    // stay bound until the end.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    Attribute(kPosition, 3, 0);
    Attribute(kNormal, 3, 3);
    Attribute(kUv, 2, 6);
    Attribute(kColor, 4, 8);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A matrix attribute takes four locations in a row, one for each column; the divisor of 1
    // moves it on once per instance instead of per vertex.
    for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              reinterpret_cast<const void*>(column * sizeof(Vector4)));
        glVertexAttribDivisor(kModel + column, 1);
    }
    glBindVertexArray(0);
}

void MeshCache::Release(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    glDeleteVertexArrays(1, &gpu.vertexArray);
    gpu = {};
}

}  // namespace engine::gl
