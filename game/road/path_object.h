#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/path/bezier_path.h"
#include "engine/path/bezier_path_setup.h"

namespace game {

// A road of the scene: its bezier points as the level file gives them, and the road built from
// them on first use. A road that cannot be built logs why, once, and counts as missing.
class PathObject : public engine::Component {
public:
    engine::BezierPathSetup road;

    // Null while the road is missing or broken.
    const engine::BezierPath* path() const;

    template <class V>
    void Reflect(V& v) {
        v("road", road);
    }

private:
    mutable std::optional<engine::BezierPath> _path;
    mutable bool _built = false;
};

}  // namespace game
