/*
 * Looks up the scene's current road and samples positions and rotations on it, with fixed fallback
 * values when there is none.
 */
#include "game/road/path_manager.h"

namespace game {

const engine::BezierPath* PathManager::CurrentPath() const {
    // With two paths, indices 0 and 1 pass; -1, 2 and an empty list give null.
    if (_currentPath < 0 || _currentPath >= static_cast<int>(paths.size())) return nullptr;
    const PathObject* object = paths[static_cast<size_t>(_currentPath)].get();
    return object ? object->path() : nullptr;
}

engine::Vector3 PathManager::GetPositionOnPath(float distance) const {
    const engine::BezierPath* path = CurrentPath();
    return path ? path->PointAtDistance(distance) : engine::Vector3(0.0f);
}

engine::Quaternion PathManager::GetRotationOnPath(float distance) const {
    const engine::BezierPath* path = CurrentPath();
    return path ? path->RotationAtDistance(distance) : engine::Quaternion(1, 0, 0, 0);
}

}  // namespace game
