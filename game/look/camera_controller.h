#pragma once

#include <functional>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/core/scene_singleton.h"

namespace game {

// The follow camera on its rig: the rig trails the runner, never further than the offset box
// allows, and turns with the road a little ahead of it; for the fight it takes the rotation of
// the point it is given. Wind streaks play while the runner is nearly full of element.
class CameraController : public SceneSingleton<CameraController> {
public:
    // Above this adrenalin the wind blows.
    static constexpr float kWindAdrenalin = 0.9f;
    // How far ahead of the runner the road's direction is taken.
    static constexpr float kLookAhead = 13.0f;

    std::vector<engine::assets::Link<engine::anim::ParticleSystem>> windParticles;
    float smoothTime = 0.3f;
    // Per world axis, how far the rig may be from the target (minimum, maximum).
    engine::Vector2 xMinMaxOffset{0, 0};
    engine::Vector2 yMinMaxOffset{0, 0};
    engine::Vector2 zMinMaxOffset{0, 0};
    // The camera inside the rig, moved by cameraOffset when the elements HUD is off.
    engine::assets::Link<engine::GameObject> secondaryTransform;
    engine::Vector3 cameraOffset{0.0f};

    template <class V>
    void Reflect(V& v) {
        v("windParticles", windParticles);
        v("smoothTime", smoothTime);
        v("xMinMaxOffset", xMinMaxOffset);
        v("yMinMaxOffset", yMinMaxOffset);
        v("zMinMaxOffset", zMinMaxOffset);
        v("secondaryTransform", secondaryTransform);
        v("cameraOffset", cameraOffset);
    }

    // Follows the runner from now on, snapping to it first. Its distance along the road comes
    // from distanceTraveled when given, else from the road point nearest to it.
    void SetTarget(engine::Transform& camTarget, std::function<float()> distanceTraveled = {});
    // Follows a point with its rotation (the boss fight), without a snap.
    void SetPointTarget(engine::Transform& camTarget);
    void MoveToTarget(float time);
    void UpdateTransform();
    void UpdateWindParticles(float adrenalin);

    bool isWindEnabled() const { return _isWindEnabled; }
    bool useTargetRotation() const { return _useTargetRotation; }

protected:
    void Start() override;

private:
    float TargetDistance(const engine::Vector3& targetPosition) const;
    void Subscribe();

    engine::ObjectHandle _target;
    std::function<float()> _distanceTraveled;
    engine::Vector3 _velocity{0.0f};
    bool _isWindEnabled = false;
    bool _useTargetRotation = false;
    engine::Connections _connections;
};

}  // namespace game
