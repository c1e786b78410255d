#pragma once

#include <vector>

#include "engine/core/result.h"
#include "engine/physics/collider.h"

namespace engine {

// A shape from a plain triangle list: three indices into the vertices per triangle. A concave
// mesh serves static colliders and kinematic bodies; a body that falls needs a convex one,
// so a dynamic body treats its mesh as the convex hull of the vertices.
class MeshCollider final : public Collider {
public:
    // Refuses (and keeps the old mesh) a list whose length is not a multiple of three or that
    // names a vertex that does not exist.
    Result<void> SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    BuiltShape BuildShape(const Vector3& scale, bool dynamic) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    bool convex_ = false;
};

}  // namespace engine
