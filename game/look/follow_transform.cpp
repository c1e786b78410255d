/*
 * Copies the followed object's position at each physics step and keeps a yaw, which CameraAngle
 * serves from the instance that woke last.
 */
#include "game/look/follow_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

float FollowTransform::CameraAngle() {
    const FollowTransform* latest = _latest.Get();
    return latest ? latest->_cameraAngle : 0.0f;
}

void FollowTransform::Awake() {
    _cameraAngle = transform().eulerAngles().y;
    _latest = this;
}

void FollowTransform::FixedUpdate() {
    if (!IsFollow || !followTransform) return;
    engine::Transform& own = transform();
    own.SetPosition(followTransform->transform().position());
    // The yaw stored at the previous step is written back, undoing turns made since; pitch and
    // roll stay.
    if (fallowRotation) {
        const engine::Vector3 angles = own.eulerAngles();
        own.SetEulerAngles({angles.x, _cameraAngle, angles.z});
    }
    _cameraAngle = own.eulerAngles().y;
}

}  // namespace game
