#pragma once

#include <cstdint>
#include <functional>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/event.h"
#include "engine/math/math.h"
#include "game/character/char_movement_data.h"
#include "game/character/ragdoll_builder.h"

namespace game {

class Pawn;

// Moves a fighter along the road by distance: forward at its speed, sideways within half the
// road's width, on the ground found by ray casts, through jumps and falls; and drives it by
// itself to a given distance (the walk up to the boss). Runs on the bus's Updated tick.
//
// The sideways offset counts to the LEFT of the fighter's right axis: its place is the road
// point minus right x offset.
class CharMovement : public engine::Component {
public:
    // The object placed on the road every frame; the movement's own object when unset.
    engine::assets::Link<engine::GameObject> placed;
    // The layers that count as ground (bits); trigger volumes never do, nor, by default, the
    // fighters' own ragdoll parts.
    std::uint32_t raycastLayer = ~(1u << kRagdollLayer);

    template <class V>
    void Reflect(V& v) {
        v("transform", placed);
        v("raycastLayer", raycastLayer);
    }

    // Raised in every frame in which a moving fighter has no ground under it.
    engine::Event<> OnOverThePrecipice;
    // A jump began; the jump landed (the fighter's state follows them).
    engine::Event<> OnJumpStarted;
    engine::Event<> OnJumpFinished;

    void Initiate(const CharMovementData& data, Pawn* pawn);
    void SetWidth(float halfWidth) { _width = halfWidth; }
    void StartMoving(float speedMultiplier);
    void StopMoving();
    // axisSpeed is this frame's sideways drag; ignored while driving to a point.
    void Move(float axisSpeed, float speedMultiplier);
    void SetPosition(float distanceOnPath);
    // Drives the fighter to the distance, centring it, and calls callBack on arrival (at once
    // when it already stands there).
    void MoveToPoint(float distanceOnPath, float axis, std::function<void()> callBack);
    void SetSpeed(float speed) { _maxSpeed = speed; }
    void Jump(float height, float speed);

    // One frame: the drive to a point and the run along the road while moving, then placing.
    void UpdateMovement();

    bool IsFlying = false;
    // The active road zones' summed speed change (negative slows), written after every frame.
    float SpeedModifier = 0;

    float CurrentSpeed() const { return _currentSpeed; }
    float DistanceTraveled() const { return _distanceTraveled; }
    float DeltaTime() const;
    float MaxSpeed() const { return _maxSpeed; }
    float TargetSpeed() const { return _speed; }
    float CurrentAxis() const { return _currentAxis; }
    float CurrentAxisPosition() const { return _currentAxisPosition; }
    float Width() const { return _width; }
    float CurrentPosY() const { return _currentPosY; }
    float CurrentVelocityY() const { return _currentVelocityY; }
    bool IsMoving() const { return _isMoving; }
    bool IsMovingToPoint() const { return _isMovingToPoint; }
    bool IsInAir() const { return _isInAir; }
    bool IsJumping() const { return _isJumping; }

protected:
    void Start() override;

private:
    engine::Transform& Placed() const;
    void MoveToPoint();
    void MoveAlongPath();
    void UpdateSpeed();
    bool IsSideMovePossible(const engine::Vector3& here, const engine::Vector3& there);
    void UpdateTransform();
    void CalculateYPosition(const engine::Vector3& target);
    void FinishJump();
    void AnnounceSpeed(float speed);

    Pawn* _pawn = nullptr;
    bool _isMoving = false;
    float _speed = 0;
    float _maxSpeed = 0;
    float _currentSpeed = 0;
    float _acceleration = 0;
    float _axis = 0;
    float _axisSpeed = 0;
    float _controllerAxisSpeed = 0;
    float _currentAxis = 0;
    float _currentAxisPosition = 0;
    float _width = 0;
    bool _isMovingToPoint = false;
    bool _isMoveForward = false;
    float _targetDistance = 0;
    float _targetAxis = 0;
    std::function<void()> _moveToPointCallback;
    float _distanceTraveled = 0;
    float _currentPosY = 0;
    float _currentVelocityY = 0;
    bool _isInAir = false;
    bool _isJumping = false;
    float _previousMaxSpeed = 0;
    engine::Connections _connections;
};

}  // namespace game
