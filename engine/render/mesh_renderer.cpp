/*
 * Adds a draw for each submesh of the mesh on the same object's MeshFilter, and nothing when there
 * is no filter or mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"

namespace engine::render {

void MeshRenderer::CollectDraws(std::vector<DrawItem>& draws) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // This call may be the one that reads a mesh still waiting on its source.
    if (filter == nullptr || filter->sharedMesh() == nullptr) return;
    const Mesh& mesh = *filter->sharedMesh();
    const Matrix4 localToWorld = transform().localToWorldMatrix();
    for (int submesh = 0; submesh < mesh.submeshCount(); ++submesh) {
        AddDraw(draws, mesh, submesh, submesh, localToWorld);
    }
}

}  // namespace engine::render
