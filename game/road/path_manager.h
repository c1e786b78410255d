#pragma once

#include <vector>

#include "engine/assets/link.h"
#include "engine/math/math.h"
#include "game/core/scene_singleton.h"
#include "game/road/path_object.h"

namespace game {

// The scene's access to its road. Distances loop: past the end continues from the start, a
// negative one counts back from the end; nothing is clamped here.
class PathManager : public SceneSingleton<PathManager> {
public:
    std::vector<engine::assets::Link<PathObject>> paths;
    int _currentPath = 0;

    // Null when the scene has no usable road at _currentPath.
    const engine::BezierPath* CurrentPath() const;
    engine::Vector3 GetPositionOnPath(float distance) const;
    engine::Quaternion GetRotationOnPath(float distance) const;

    template <class V>
    void Reflect(V& v) {
        v("paths", paths);
        v("_currentPath", _currentPath);
    }
};

}  // namespace game
