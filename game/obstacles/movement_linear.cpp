/*
 * Places an object on the road from a distance along it, a sideways offset and a height. Start
 * projects the object's position onto the road and subscribes to Updated; each tick then adds
 * speed times frame time to _distance and rebuilds the position and rotation from it.
 */
#include "game/obstacles/movement_linear.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/game_event_manager.h"
#include "game/road/path_manager.h"

namespace game {
namespace {

const engine::BezierPath* Road() {
    const PathManager* manager = PathManager::Instance();
    return manager ? manager->CurrentPath() : nullptr;
}

}  // namespace

void MovementLinear::Start() {
    Initiate(_height, _offset);
    _connections +=
        GameEventManager::Instance().Updated.Subscribe<&MovementLinear::UpdateMovement>(this);
}

void MovementLinear::Initiate(float height, float offset) {
    _height = height;
    _offset = offset;
    if (const engine::BezierPath* road = Road()) {
        _distance = road->ClosestDistance(transform().position());
    }
    // A zero step changes no distance and only applies the new height and offset.
    UpdatePositionOnPath(0);
}

void MovementLinear::UpdatePositionOnPath(float distanceDelta) {
    // A distance of 0.5 with a step of -2 becomes 0, not -1.5.
    _distance = std::max(_distance + distanceDelta, 0.0f);
    const engine::BezierPath* road = Road();
    if (road == nullptr) return;
    const engine::RoadFrame frame = road->FrameAtDistance(_distance);
    // The vertical part is dropped, so the offset moves the object sideways without changing its
    // height, even where the road banks.
    const engine::Vector3 right{frame.right.x, 0.0f, frame.right.z};
    transform().SetPositionAndRotation(
        frame.position + right * _offset + engine::math::kUp * _height,
        engine::math::LookRotation(frame.forward, engine::math::kUp));
}

void MovementLinear::UpdateMovement() {
    if (speed != 0) UpdatePositionOnPath(speed * world().time().deltaTime());
}

}  // namespace game
