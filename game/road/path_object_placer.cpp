/*
 * Places an object on the road at a given distance, turned to the road's direction and shifted by
 * offset and height. Start also raises onObjectPaced, even when no road was found and the object
 * stayed where it was; later calls to Place do not raise it.
 */
#include "game/road/path_object_placer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/road/path_manager.h"

namespace game {

void PathObjectPlacer::Start() {
    Place();
    onObjectPaced.Raise();
}

void PathObjectPlacer::Place(float newDistance) {
    distance = newDistance;
    Place();
}

void PathObjectPlacer::Place() {
    const PathManager* manager = PathManager::Instance();
    const engine::BezierPath* path = manager ? manager->CurrentPath() : nullptr;
    if (path == nullptr) return;
    const engine::Vector3 point = path->PointAtDistance(distance);
    const engine::Quaternion rotation = path->RotationAtDistance(distance);
    const engine::Vector3 forward = rotation * engine::math::kForward;
    engine::Vector3 right = rotation * engine::math::kRight;
    // For example, a right axis of (0.8, 0.6, 0) becomes (0.8, 0, 0), so an offset of 2 moves the
    // object 1.6 sideways.
    right.y = 0;  // flattened, not renormalised: offsets stay level across the road

    engine::Transform& transform = gameObject().transform();
    transform.SetRotation(engine::math::LookRotation(forward, engine::math::kUp));
    if (!isAlign) {
        engine::Vector3 euler = transform.localEulerAngles();
        euler.x = 0;
        transform.SetLocalEulerAngles(euler);
    }
    transform.SetPosition(point + right * offset + engine::math::kUp * height);
}

}  // namespace game
