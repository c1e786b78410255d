#pragma once

#include <memory>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace game {

// Bends a straight mesh, modelled along its local z axis, along the road: the road itself,
// its rails and walls. The bent vertices are offsets from the object's position in world axes,
// so the object keeps identity rotation and unit scale.
class PathMeshPlacer : public engine::Component {
public:
    std::shared_ptr<const engine::render::Mesh> referenceMesh;
    engine::assets::Link<engine::render::MeshFilter> meshFilter;
    engine::assets::Link<engine::MeshCollider> meshCollider;
    float zScale = 1;       // road units per unit of the mesh's z
    float distance = 0;     // road distance of the mesh's z = 0
    float offset = 0;       // sideways offset of the mesh's x = 0 line
    float meshYOffset = 0;  // added to every vertex's height

    // Moves the object to the road point at distance, offset along the road's right axis.
    void Place();
    // Rebuilds the bent copy from referenceMesh and hands it to the filter and the collider.
    void UpdateMesh();
    const std::shared_ptr<const engine::render::Mesh>& mesh() const { return _mesh; }

    template <class V>
    void Reflect(V& v) {
        v("meshFilter", meshFilter);
        v("meshCollider", meshCollider);
        v("zScale", zScale);
        v("distance", distance);
        v("offset", offset);
        v("meshYOffset", meshYOffset);
    }

protected:
    void Start() override;

private:
    std::shared_ptr<const engine::render::Mesh> _mesh;
};

}  // namespace game
