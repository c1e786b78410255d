/*
 * Checks and stores a triangle list, then builds either a convex hull or an exact triangle mesh
 * from it.
 */
#include "engine/physics/mesh_collider.h"

#include <string>

#include "engine/physics/built_shape.h"
#include "engine/physics/bullet_convert.h"

namespace engine {

Result<void> MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    if (indices.size() % 3 != 0) {
        return Error{"mesh collider: " + std::to_string(indices.size()) +
                     " indices do not make whole triangles"};
    }
    for (int index : indices) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            return Error{"mesh collider: index " + std::to_string(index) + " names no vertex (" +
                         std::to_string(vertices.size()) + " vertices)"};
        }
    }
    // Every index has passed by now, so a refused list leaves the old mesh whole and BuildShape
    // can index without checks.
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
    return {};
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

BuiltShape MeshCollider::BuildShape(const Vector3& scale, bool dynamic) const {
    // With no triangles the result has no shape, and State::Rebuild skips the collider.
    if (indices_.empty()) return {};
    if (convex_ || dynamic) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Going through the indices leaves out vertices that no triangle names; shared ones are
        // added more than once.
        for (int index : indices_) {
            hull->addPoint(physics_detail::ToBullet(vertices_[static_cast<size_t>(index)] * scale),
                           false);
        }
        // addPoint was told not to update the bounds each time, so they are computed once here.
        hull->recalcLocalAabb();
        return {nullptr, std::move(hull)};
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        auto corner = [&](size_t k) {
            return physics_detail::ToBullet(vertices_[static_cast<size_t>(indices_[i + k])] *
                                            scale);
        };
        mesh->addTriangle(corner(0), corner(1), corner(2), true);
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The shape reads its triangles from the mesh and does not own it, so both are handed over
    // together.
    return {std::move(mesh), std::move(shape)};
}

}  // namespace engine
