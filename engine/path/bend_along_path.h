#pragma once

#include <span>

#include "engine/core/result.h"
#include "engine/math/math.h"
#include "engine/path/bezier_path.h"

namespace engine {

// Where a straight mesh, modelled along its local z axis, is laid on the road.
struct PathBend {
    float distance = 0;  // road distance of the mesh's z = 0
    float zScale = 1;    // road distance per unit of the mesh's z
    float offset = 0;    // sideways offset of the mesh's x = 0 line
    float height = 0;    // added to every vertex's y
    // Bent positions are given relative to this point (the position of the object carrying
    // the mesh), in world axes.
    Vector3 origin{0.0f};
};

// Bends vertices in place: a vertex at z lands on the road at distance + z * zScale, its x along
// the road's (level) right axis and its y along world up, so a rail or wall stays upright on a
// slope and heights match everything else placed on the road. Normals, when given, turn with
// the road and follow the stretch of zScale; the extra bending of a tight curve is not in them.
// Fails, changing nothing, when normals are given but not one per position.
Result<void> BendAlongPath(const BezierPath& path, const PathBend& bend,
                           std::span<Vector3> positions, std::span<Vector3> normals = {});

}  // namespace engine
