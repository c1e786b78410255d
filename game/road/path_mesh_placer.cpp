/*
 * Puts an object beside the road and gives it a copy of its reference mesh bent along that road.
 * Start calls Place before UpdateMesh because the bend is computed relative to the object's
 * position; after a later move, UpdateMesh has to run again.
 */
#include "game/road/path_mesh_placer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/path/bend_along_path.h"
#include "game/road/path_manager.h"

namespace game {
namespace {

const engine::BezierPath* Road() {
    const PathManager* manager = PathManager::Instance();
    return manager ? manager->CurrentPath() : nullptr;
}

}  // namespace

void PathMeshPlacer::Start() {
    Place();
    UpdateMesh();
}

void PathMeshPlacer::Place() {
    const engine::BezierPath* road = Road();
    if (road == nullptr) return;
    const engine::Vector3 right = road->RotationAtDistance(distance) * engine::math::kRight;
    gameObject().transform().SetPosition(road->PointAtDistance(distance) + right * offset);
}

void PathMeshPlacer::UpdateMesh() {
    const engine::BezierPath* road = Road();
    if (road == nullptr || referenceMesh == nullptr) return;
    // Works on a copy, since the reference is shared and each rebuild must start from the straight
    // shape.
    auto bent = std::make_shared<engine::render::Mesh>(*referenceMesh);
    const engine::PathBend bend{distance, zScale, offset, meshYOffset,
                                gameObject().transform().position()};
    // Triangles, normals and uvs stay the reference's.
    if (auto done = engine::BendAlongPath(*road, bend, bent->positions); !done) {
        // Returning here leaves the previous mesh in the filter and the collider.
        engine::Log::Error("Bending '" + gameObject().name() + "': " + done.error());
        return;
    }
    // The copied bounds still describe the straight mesh.
    bent->RecalculateBounds();
    _mesh = bent;
    if (meshFilter) meshFilter->SetSharedMesh(_mesh);
    if (meshCollider) {
        std::vector<int> indices(_mesh->indices.begin(), _mesh->indices.end());
        if (auto set = meshCollider->SetTriangles(_mesh->positions, std::move(indices)); !set) {
            engine::Log::Error("Collider of '" + gameObject().name() + "': " + set.error());
        }
    }
}

}  // namespace game
