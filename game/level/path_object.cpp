/*
 * Builds the road's curve on the first call to path() and returns the kept one afterwards.
 */
#include "game/level/path_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

const engine::BezierPath* PathObject::path() const {
    if (!built_) {
        // Set before the attempt, so a road that cannot be built is logged once and later calls
        // just return null.
        built_ = true;
        auto created = engine::BezierPath::Create(road, "road");
        if (created) {
            path_.emplace(std::move(created).value());
        } else {
            engine::Log::Error("Road of '" + gameObject().name() + "': " + created.error());
        }
    }
    return path_ ? &*path_ : nullptr;
}

}  // namespace game
