/*
 * Poses a mesh on the CPU: it builds one matrix per bone, then moves each vertex by the weighted
 * sum of its bones' matrices. Bounds come last because they depend on the moved positions.
 */
#include "engine/render/skinned_mesh.h"

namespace engine::render {

Mesh PoseMesh(const SkinnedMesh& model, const std::vector<Matrix4>& bonePlacements) {
    Mesh posed = model.mesh;
    if (!model.skinned()) return posed;
    std::vector<Matrix4> skinning(model.inverseBindPoses.size());
    for (std::size_t bone = 0; bone < skinning.size(); ++bone) {
        const Matrix4 placement =
            bone < bonePlacements.size() ? bonePlacements[bone] : Matrix4(1.0f);
        // Read right to left: the inverse takes a bind-pose vertex into the bone's space, and the
        // placement carries it to where the bone is now.
        skinning[bone] = placement * model.inverseBindPoses[bone];
    }
    for (std::size_t v = 0; v < posed.positions.size(); ++v) {
        const VertexBones& influence = model.vertexBones[v];
        Matrix4 blend(0.0f);
        for (int k = 0; k < 4; ++k) {
            const float weight = influence.weights[k];
            if (weight <= 0.0f) continue;  // most vertices follow one or two bones
            blend +=
                skinning[static_cast<std::size_t>(influence.bones[static_cast<std::size_t>(k)])] *
                weight;
        }
        // With weights 0.75 and 0.25 on bones shifted up by 4 and 0, the vertex rises by 3.
        posed.positions[v] = Vector3(blend * Vector4(model.mesh.positions[v], 1.0f));
        if (v < posed.normals.size()) {
            // A w of 0 keeps the bones' translation out of the normal.
            posed.normals[v] =
                math::Normalized(Vector3(blend * Vector4(model.mesh.normals[v], 0.0f)));
        }
    }
    posed.RecalculateBounds();
    return posed;
}

}  // namespace engine::render
