/*
 * Holds either a mesh or a source still to be read: setting one clears the other, and the first
 * sharedMesh call trades the source for its mesh.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::render {

const std::shared_ptr<const Mesh>& MeshFilter::sharedMesh() const {
    if (source_) {
        // Emptied before the call, so a failed read is not tried again.
        const MeshSource source = std::exchange(source_, nullptr);
        auto read = source(mesh);
        if (read) {
            mesh_ = std::move(read.value());
        } else {
            Log::Error("MeshFilter on '" + gameObject().name() + "': " + read.error());
        }
    }
    return mesh_;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> shared) {
    source_ = nullptr;
    mesh_ = std::move(shared);
}

void MeshFilter::ReadMeshWhenAsked(MeshSource source) {
    mesh_ = nullptr;
    source_ = std::move(source);
}

}  // namespace engine::render
