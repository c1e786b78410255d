#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace engine::gl {

// A mesh as the GPU holds it: interleaved vertices and its index list.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

// Uploads each mesh the first time it is drawn and keeps it while it is drawn. A mesh is known
// by its address and a fingerprint of its contents, so one rebuilt in place (or a new one at a
// freed address) is uploaded again; one not drawn for a while is released. Every mesh reads
// its instances' placements from one shared buffer, so many copies go in one draw call.
class MeshCache {
public:
    MeshCache();
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& Get(const render::Mesh& mesh);
    // The placements the next instanced draw reads.
    void SetInstances(const std::vector<Matrix4>& placements);
    // Releases what was not drawn for kKeepFrames frames.
    void EndFrame();

    static constexpr int kKeepFrames = 120;

private:
    struct Fingerprint {
        int vertices = 0;
        std::size_t indices = 0;
        Vector3 min{0.0f}, max{0.0f};
        Vector3 first{0.0f};
        std::uint64_t revision = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    struct Entry {
        GpuMesh gpu;
        Fingerprint fingerprint;
        std::uint64_t lastUsed = 0;
    };
    static Fingerprint FingerprintOf(const render::Mesh& mesh);
    void Upload(const render::Mesh& mesh, GpuMesh& gpu) const;
    static void Release(GpuMesh& gpu);

    std::unordered_map<const render::Mesh*, Entry> entries_;
    std::uint64_t frame_ = 0;
    unsigned instances_ = 0;
};

}  // namespace engine::gl
