#include "engine/path/bend_along_path.h"

#include <string>

namespace engine {
namespace {

// A normal goes through the inverse transpose of the bend's local axes (right, world up and
// the stretched forward); written with cross products, that needs no matrix inverse.
Vector3 BentNormal(const Vector3& normal, const Vector3& right, const Vector3& alongRoad) {
    const Vector3& up = math::kUp;
    return math::Normalized(normal.x * glm::cross(up, alongRoad) +
                            normal.y * glm::cross(alongRoad, right) +
                            normal.z * glm::cross(right, up));
}

}  // namespace

Result<void> BendAlongPath(const BezierPath& path, const PathBend& bend,
                           std::span<Vector3> positions, std::span<Vector3> normals) {
    if (!normals.empty() && normals.size() != positions.size()) {
        return Error{"bending a mesh: " + std::to_string(normals.size()) + " normals for " +
                     std::to_string(positions.size()) + " positions"};
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 local = positions[i];
        const RoadFrame frame = path.FrameAtDistance(bend.distance + local.z * bend.zScale);
        positions[i] = frame.position - bend.origin + math::kUp * (local.y + bend.height) +
                       frame.right * (local.x + bend.offset);
        if (!normals.empty()) {
            normals[i] = BentNormal(normals[i], frame.right, frame.forward * bend.zScale);
        }
    }
    return {};
}

}  // namespace engine
