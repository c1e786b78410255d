#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace engine::render {

// The bones that move one vertex, by index into the rig's bone list, and how much each
// counts; the weights add up to one.
struct VertexBones {
    std::array<int, 4> bones{0, 0, 0, 0};
    Vector4 weights{0.0f};
};

// A model drawn on a rig: its mesh as it stands at the bind pose and, when skinned, the bones
// each vertex follows. A rigid model (a hat) has no vertex bones and is placed as one piece.
struct SkinnedMesh {
    Mesh mesh;
    std::vector<VertexBones> vertexBones;  // one per vertex, or none
    // Per rig bone, the inverse of its placement at the bind pose (identity for a bone the
    // model does not follow).
    std::vector<Matrix4> inverseBindPoses;

    bool skinned() const { return !vertexBones.empty(); }
};

// The model's mesh with every vertex moved by its bones' current placements (one per rig
// bone, in the model's space). A rigid model comes back as it is.
Mesh PoseMesh(const SkinnedMesh& model, const std::vector<Matrix4>& bonePlacements);

}  // namespace engine::render
