/*
 * Moves and turns the camera rig after a target, and switches wind particles by the adrenalin
 * value. SetTarget makes a first move and subscribes to the event bus; from then on AfterUpdated
 * drives UpdateTransform, which calls MoveToTarget. SetPointTarget only swaps the target and
 * switches to its rotation, and makes no subscription of its own.
 */
#include "game/look/camera_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/game_event_manager.h"
#include "game/remote/brennik_manager.h"
#include "game/road/path_manager.h"

namespace game {
namespace {

// Keeps value between target + x and target + y: with target 10 and limits (-2, 3) the range is 8
// to 13. The inner max lifts a y below x up to x, because std::clamp is undefined when the low
// bound exceeds the high one.
float ClampAxis(float value, float target, const engine::Vector2& minMax) {
    return std::clamp(value, target + minMax.x, target + std::max(minMax.x, minMax.y));
}

// Straight-line blend of two rotations, the short way round.
engine::Quaternion Nlerp(const engine::Quaternion& from, engine::Quaternion to, float t) {
    // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
    // product selects the shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, engine::math::Clamp01(t)));
}

}  // namespace

void CameraController::Start() {
    if (BrennikManager::IsUseElementsHud() || !secondaryTransform) return;
    engine::Transform& camera = secondaryTransform->transform();
    // Added to the position the camera already has, so cameraOffset is relative to the scene's own
    // placement.
    camera.SetLocalPosition(camera.localPosition() + cameraOffset);
}

void CameraController::Subscribe() {
    // SetTarget may be called again; a second subscription would move the rig twice for each
    // event.
    if (!_connections.empty()) return;
    GameEventManager& bus = GameEventManager::Instance();
    _connections +=
        bus.PlayerAdrenalinUpdated.Subscribe<&CameraController::UpdateWindParticles>(this);
    _connections += bus.AfterUpdated.Subscribe<&CameraController::UpdateTransform>(this);
}

void CameraController::SetTarget(engine::Transform& camTarget,
                                 std::function<float()> distanceTraveled) {
    // Kept as a handle, so once the target is destroyed MoveToTarget reads null and leaves the rig
    // where it is.
    _target = camTarget.gameObject().handle();
    _distanceTraveled = std::move(distanceTraveled);
    MoveToTarget(0);
    Subscribe();
}

void CameraController::SetPointTarget(engine::Transform& camTarget) {
    _target = camTarget.gameObject().handle();
    _useTargetRotation = true;
}

void CameraController::UpdateTransform() {
    MoveToTarget(smoothTime * world().time().deltaTime());
}

float CameraController::TargetDistance(const engine::Vector3& targetPosition) const {
    // A supplied distance function spares the search for the closest point on the road. With
    // neither a function nor a path the distance is 0.
    if (_distanceTraveled) return _distanceTraveled();
    const PathManager* manager = PathManager::Instance();
    const engine::BezierPath* road = manager ? manager->CurrentPath() : nullptr;
    return road ? road->ClosestDistance(targetPosition) : 0.0f;
}

void CameraController::MoveToTarget(float time) {
    engine::GameObject* target = _target.Get();
    if (target == nullptr) return;
    const float deltaTime = world().time().deltaTime();
    engine::Transform& rig = transform();
    const engine::Vector3 t = target->transform().position();
    const engine::Vector3 here = rig.position();
    // Clamping comes before smoothing, so the rig starts each step within the allowed offsets
    // however far the target has jumped.
    const engine::Vector3 clamped{ClampAxis(here.x, t.x, xMinMaxOffset),
                                  ClampAxis(here.y, t.y, yMinMaxOffset),
                                  ClampAxis(here.z, t.z, zMinMaxOffset)};
    rig.SetPosition(engine::math::SmoothDamp(clamped, t, _velocity, time, deltaTime));

    engine::Quaternion desired;
    if (_useTargetRotation) {
        desired = target->transform().rotation();
    } else {
        const PathManager* manager = PathManager::Instance();
        // The road's rotation is read kLookAhead past the target's distance. Without a path
        // manager it is the identity, written with w first.
        const engine::Quaternion road =
            manager ? manager->GetRotationOnPath(TargetDistance(t) + kLookAhead)
                    : engine::Quaternion(1, 0, 0, 0);
        // Only the yaw is kept, so slopes and banking of the road do not tilt the rig.
        desired = engine::math::Euler(0, engine::math::EulerAngles(road).y, 0);
    }
    // The blend grows with frame time: 0.02 s gives a factor of 0.04, and Nlerp limits it to 1,
    // reached at 0.5 s.
    rig.SetRotation(Nlerp(rig.rotation(), desired, 2 * deltaTime));
}

void CameraController::UpdateWindParticles(float adrenalin) {
    const bool windy = adrenalin > kWindAdrenalin;
    // Acts only when the threshold is crossed, so repeated updates on the same side do not restart
    // the particles. A value equal to kWindAdrenalin counts as no wind.
    if (windy == _isWindEnabled) return;
    _isWindEnabled = windy;
    for (const auto& link : windParticles) {
        engine::anim::ParticleSystem* wind = link.get();
        if (wind == nullptr) continue;
        if (windy) {
            wind->Play();
        } else {
            wind->Stop();
        }
    }
}

}  // namespace game
