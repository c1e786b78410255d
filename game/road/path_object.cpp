/*
 * Builds the road on the first request and keeps the outcome.
 */
#include "game/road/path_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

const engine::BezierPath* PathObject::path() const {
    if (!_built) {
        // Set before the attempt, so a failed build is not retried and later edits to road have no
        // effect.
        _built = true;
        auto created = engine::BezierPath::Create(road, "road");
        if (created) {
            _path.emplace(std::move(created).value());
        } else {
            engine::Log::Error("Road of '" + gameObject().name() + "': " + created.error());
        }
    }
    return _path ? &*_path : nullptr;
}

}  // namespace game
