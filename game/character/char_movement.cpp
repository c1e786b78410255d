/*
 * Advances a fighter along the road once per Updated tick. While moving, a frame first steers an
 * automatic drive, then eases the speed and tries the sideways step, and last places the object at
 * a height taken from a ground ray. The order matters: the sideways step sets _isInAir, which the
 * height step reads in the same frame to choose between falling and standing. Distance, sideways
 * offset and height are kept as plain numbers, and the object's position is rebuilt from them and
 * the road.
 */
#include "game/character/char_movement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/character/pawn.h"
#include "game/core/game_event_manager.h"
#include "game/core/level_flow_ports.h"
#include "game/road/path_manager.h"

namespace game {
namespace {

// The ground ray starts 10 above the tested point and is 100 long, so it finds ground from 10
// above that point to 90 below it.
constexpr float kRayLift = 10.0f;
constexpr float kRayLength = 100.0f;
constexpr float kGravity = -9.98f * 2.0f;
constexpr float kAxisSmoothing = 5.0f;

struct RoadPoint {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1, 0, 0, 0};
};

// A scene without a road keeps the fighter at the origin, facing +z.
RoadPoint RoadAt(float distance) {
    const PathManager* paths = PathManager::Instance();
    if (paths == nullptr) return {};
    return {paths->GetPositionOnPath(distance), paths->GetRotationOnPath(distance)};
}

void PlaySound(const char* name) {
    if (FlowAudio* audio = FlowAudio::Instance()) audio->PlaySound(name);
}

}  // namespace

void CharMovement::Start() {
    _connections +=
        GameEventManager::Instance().Updated.Subscribe<&CharMovement::UpdateMovement>(this);
}

engine::Transform& CharMovement::Placed() const {
    return placed ? placed->transform() : transform();
}

float CharMovement::DeltaTime() const {
    return world().time().deltaTime();
}

void CharMovement::AnnounceSpeed(float speed) {
    GameEventManager::Instance().OnPlayerSpeedUpdated(speed);
}

void CharMovement::Initiate(const CharMovementData& data, Pawn* pawn) {
    _acceleration = data.acceleration;
    _maxSpeed = data.speed;
    _axisSpeed = data.axisSpeed;
    _controllerAxisSpeed = data.controllerAxisSpeed;
    _width = data.levelWidth * 0.5f;
    _distanceTraveled = data.startPosition;
    _pawn = pawn;
}

void CharMovement::StartMoving(float speedMultiplier) {
    _isMoving = true;
    _speed = std::clamp(speedMultiplier, -1.0f, 1.0f) * _maxSpeed;
}

void CharMovement::StopMoving() {
    _isMoving = false;
    _speed = 0;
    AnnounceSpeed(0);
}

void CharMovement::Move(float axisSpeed, float speedMultiplier) {
    if (_isMovingToPoint) return;
    // In a jump the target speed stays as it was, but the sideways input is still taken. A
    // multiplier of -0.5 with a maximum of 9 gives -4.5, running backwards.
    if (!_isJumping) _speed = std::clamp(speedMultiplier, -1.0f, 1.0f) * _maxSpeed;
    _axis = axisSpeed;
}

void CharMovement::SetPosition(float distanceOnPath) {
    _distanceTraveled = distanceOnPath;
    UpdateTransform();
}

void CharMovement::MoveToPoint(float distanceOnPath, float axis, std::function<void()> callBack) {
    if (engine::math::Approximately(_distanceTraveled, distanceOnPath) &&
        engine::math::Approximately(_currentAxis, axis)) {
        // Already there: the caller's next step (the fight) must still come.
        if (callBack) callBack();
        return;
    }
    // Only records the drive: it advances in UpdateMovement while the fighter is moving, so
    // StartMoving is needed too. A drive already under way loses its target, and its callback is
    // dropped uncalled.
    _isMovingToPoint = true;
    _targetDistance = distanceOnPath;
    _targetAxis = axis;
    _isMoveForward = distanceOnPath - _distanceTraveled > 0;
    _moveToPointCallback = std::move(callBack);
}

void CharMovement::Jump(float height, float speed) {
    if (_isJumping) return;
    _previousMaxSpeed = _maxSpeed;
    // The height is used as the starting upward velocity, not as a distance: 10 rises to about 10
    // x 10 / (2 x 19.96) = 2.5 units.
    _currentVelocityY = height;
    _maxSpeed = _currentSpeed = speed;
    // _isInAir is not set here; IsSideMovePossible sets it on seeing the upward velocity. Without
    // that, CalculateYPosition would land the jump in its first frame.
    _isJumping = true;
    OnJumpStarted.Raise();
    PlaySound("sfx_jump");
}

void CharMovement::FinishJump() {
    _isJumping = false;
    _maxSpeed = _currentSpeed = _previousMaxSpeed;
    OnJumpFinished.Raise();
    PlaySound("sfx_land");
}

void CharMovement::UpdateMovement() {
    if (_isMoving) {
        MoveToPoint();
        MoveAlongPath();
    }
    UpdateTransform();
    // Checked again because an arrival callback or an event listener may have stopped the fighter
    // during this frame.
    if (_isMoving && _pawn != nullptr) {
        _pawn->SetTilt(_axisSpeed * _currentAxis);
        _pawn->SetSpeed(_currentSpeed);
    }
}

void CharMovement::MoveToPoint() {
    if (!_isMovingToPoint) return;
    // Standing exactly on the target counts: near it the speed shrinks to the distance left,
    // and steps of one size back and forth could land on it again and again without passing.
    const bool reached = _isMoveForward ? _targetDistance <= _distanceTraveled
                                        : _targetDistance >= _distanceTraveled;
    if (reached) {
        _distanceTraveled = _targetDistance;
        _isMovingToPoint = false;
        // Cleared before the call, so an arrival that asks for another drive keeps it.
        if (auto callBack = std::exchange(_moveToPointCallback, {})) callBack();
        return;
    }
    // The distance left doubles as the speed, capped at the maximum: with a maximum of 9, 20 units
    // left give 9 and 3 units left give 3, so the fighter slows into the target.
    const float remaining = std::min(std::abs(_targetDistance - _distanceTraveled), _maxSpeed);
    _speed = _isMoveForward ? remaining : -remaining;
    if (!engine::math::Approximately(_currentAxisPosition, _targetAxis)) {
        // Multiplied by the frame time because MoveAlongPath divides by it: an offset of 0.5 and a
        // _controllerAxisSpeed of 2 give a rate of -1, pulling back to the centre.
        _axis = -_currentAxisPosition * DeltaTime() * _controllerAxisSpeed;
    }
}

void CharMovement::UpdateSpeed() {
    const float step = _acceleration * DeltaTime();
    // Road zones slow a runner, at most to a standstill: they never turn it round.
    const float target = _speed > 0 ? std::max(0.0f, _speed + SpeedModifier) : _speed;
    // A whole step is taken each frame, so near the target the speed swings around it: with a step
    // of 0.4 and a target of 9, 8.8 becomes 9.2 and then 8.8 again.
    _currentSpeed += _currentSpeed > target ? -step : step;
    AnnounceSpeed(_currentSpeed);
}

void CharMovement::MoveAlongPath() {
    const float deltaTime = DeltaTime();
    const engine::Vector3 p = RoadAt(_distanceTraveled).position;
    UpdateSpeed();
    _distanceTraveled += _currentSpeed * deltaTime;
    // The input is a displacement per frame turned into a rate; a frame in which no time
    // passed moves nobody sideways and keeps the input for the next one.
    if (deltaTime <= 0) return;
    _axis = _axis / deltaTime;
    _currentAxis = engine::math::Lerp(_currentAxis, _axis, deltaTime * kAxisSmoothing);
    const float candidate =
        std::clamp(_currentAxisPosition + _currentAxis * _axisSpeed * deltaTime, -_width, _width);
    const engine::Vector3 right = Placed().right();
    const engine::Vector3 here = p - right * _currentAxisPosition;
    const engine::Vector3 there = p - right * candidate;
    if (IsSideMovePossible(here, there)) _currentAxisPosition = candidate;
}

bool CharMovement::IsSideMovePossible(const engine::Vector3& here, const engine::Vector3& there) {
    auto& physics = world().EnsureSystem<engine::PhysicsWorld>();
    const engine::LayerMask mask{raycastLayer};
    const auto down = -engine::math::kUp;
    const auto lift = engine::math::kUp * kRayLift;
    const auto a =
        physics.Raycast(here + lift, down, kRayLength, mask, engine::QueryTriggers::Ignore);
    const auto b =
        physics.Raycast(there + lift, down, kRayLength, mask, engine::QueryTriggers::Ignore);
    // No ground at the new place, or still rising: sideways movement is then allowed only in a
    // jump, so a runner cannot steer off the edge.
    if (!b || _currentVelocityY > 0) {
        _isInAir = true;
        return _isJumping;
    }
    // With no ground under the present place, any ground at the new one is accepted; on one
    // collider, slopes pass whatever the height difference.
    if (!a || a->collider == b->collider) return true;
    if (a->point.y > b->point.y) {
        _isInAir = true;  // stepping down onto another collider: the fighter falls
        return true;
    }
    return !(b->point.y > a->point.y);  // a step up is refused: it slides along the edge
}

void CharMovement::UpdateTransform() {
    const RoadPoint road = RoadAt(_distanceTraveled);
    engine::Transform& placedTransform = Placed();
    // Uses the right axis left by the previous placing, since this frame's road yaw is applied
    // only at the end.
    const engine::Vector3 target = road.position - placedTransform.right() * _currentAxisPosition;
    CalculateYPosition(target);
    placedTransform.SetPosition({target.x, _currentPosY, target.z});
    const engine::Vector3 own = placedTransform.eulerAngles();
    const float yaw = engine::math::EulerAngles(road.rotation).y;
    placedTransform.SetRotation(engine::math::Euler(own.x, yaw, own.z));
}

void CharMovement::CalculateYPosition(const engine::Vector3& target) {
    const float deltaTime = DeltaTime();
    const auto hit = world().EnsureSystem<engine::PhysicsWorld>().Raycast(
        target + engine::math::kUp * kRayLift, -engine::math::kUp, kRayLength,
        engine::LayerMask{raycastLayer}, engine::QueryTriggers::Ignore);
    if (hit || _isJumping) {
        // A jump over a gap has no hit, so height 0 serves as its ground and the jump can still
        // end.
        const float ground = hit ? hit->point.y : 0.0f;
        if (_isInAir) {
            if (_currentVelocityY > 0 || _currentPosY > ground) {
                _currentVelocityY += deltaTime * kGravity;
                _currentPosY += _currentVelocityY * deltaTime;
                return;
            }
            _isInAir = false;
        }
        _currentVelocityY = 0;
        _currentPosY = std::max(ground, target.y);
        if (_isJumping) FinishJump();
    } else if (IsFlying) {
        _currentVelocityY = 0;
        _currentPosY = target.y;
    } else if (_isMoving) {
        OnOverThePrecipice.Raise();
        AnnounceSpeed(0);
    }
}

}  // namespace game
