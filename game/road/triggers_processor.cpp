/*
 * Checks the runner against the road's triggers each frame while processing is on, and both checks
 * end in Trigger::Apply. Start subscribes to the bus, whose events switch processing on and off
 * and drive Process. StartProcessing takes a working copy of the registered triggers and the
 * runner's position; Process then sweeps a box from the last position, tests the distance triggers
 * and stores the new position for the next frame.
 */
#include "game/road/triggers_processor.h"

#include <algorithm>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/game_event_manager.h"
#include "game/remote/brennik_game_config.h"
#include "game/road/road_runner.h"
#include "game/road/trigger.h"

namespace game {
namespace {

const engine::Transform* RunnerPlacement() {
    const RoadRunner* runner = RoadRunner::Instance();
    return runner ? runner->Placement() : nullptr;
}

}  // namespace

void TriggersProcessor::Start() {
    // Read once, so a later change of the config does not reach a processor that has started.
    _characterRadius = BrennikGameConfig::Current().characterRadius;
    auto& bus = GameEventManager::Instance();
    _connections += bus.GamePlayStarted.Subscribe<&TriggersProcessor::StartProcessing>(this);
    _connections += bus.CombatStarted.Subscribe<&TriggersProcessor::StopProcessing>(this);
    _connections += bus.AfterUpdated.Subscribe<&TriggersProcessor::Process>(this);
}

void TriggersProcessor::AddElement(Trigger& trigger) {
    _triggers.push_back({engine::Handle<Trigger>(&trigger), trigger.Radius(), true});
}

void TriggersProcessor::StartProcessing() {
    _isProcessing = true;
    // The copy makes every trigger active again on each start, since only the copy's flags are
    // ever cleared. It also lets Apply cause a new registration without disturbing the loop over
    // the copy.
    _triggersArray = _triggers;
    ShowDebugBox(isDebugMode);
    if (const engine::Transform* placement = RunnerPlacement()) {
        // Without this the first sweep would reach back to the origin, or to where the last run
        // stopped, and set off triggers in between.
        _previousCharPos = placement->position();
    }
}

void TriggersProcessor::StopProcessing() {
    _isProcessing = false;
    ShowDebugBox(false);
}

void TriggersProcessor::Process() {
    if (!_isProcessing) return;
    const engine::Transform* placement = RunnerPlacement();
    // The previous position is left alone here, so the first sweep after the runner returns starts
    // from where it was last seen.
    if (placement == nullptr) return;
    const engine::Vector3 position = placement->position();
    OverlapWithColliders(position, _previousCharPos);
    ProcessDistanceTriggers(position);
    // Must follow the sweep, which needs the old position as its start.
    _previousCharPos = position;
    if (isDebugMode) PlaceDebugBox();
}

void TriggersProcessor::OverlapWithColliders(const engine::Vector3& currentPos,
                                             const engine::Vector3& previousPosition) {
    const engine::Vector3 travel = currentPos - previousPosition;
    _boxCenter = previousPosition + travel * 0.5f;
    const engine::Vector3 flat{travel.x, 0.0f, travel.z};
    const float flatLength = engine::math::Magnitude(flat);
    // Radius 0.5 and a flat travel of 3 give {0.5, 100, 4}. The floor keeps the width above zero
    // when the radius is zero, and the third value grows with speed, so the sweep covers the whole
    // step.
    _boxExtents = {std::max(_characterRadius, 0.001f), 100.0f,
                   flatLength + 2.0f * _characterRadius};
    // A runner standing still has no direction to look along.
    _boxDirection = flatLength > 0.0f ? engine::math::LookRotation(flat / flatLength)
                                      : engine::Quaternion{1, 0, 0, 0};

    // Results go into a fixed array, so one sweep handles at most kMaxColliders hits.
    const int found = world().EnsureSystem<engine::PhysicsWorld>().OverlapBox(
        _boxCenter, _boxExtents, _boxDirection, std::span<engine::Collider*>(_colliders),
        engine::LayerMask{raycastLayer}, engine::QueryTriggers::Collide);
    for (int i = 0; i < found; ++i) {
        // The collider may sit on a child of the trigger's object. No record is kept of hits,
        // unlike for distance triggers, so Apply runs once per collider found and again in later
        // frames while one is still found.
        Trigger* trigger = _colliders[i]->gameObject().GetComponentInParent<Trigger>();
        if (trigger != nullptr) trigger->Apply();
    }
}

void TriggersProcessor::ProcessDistanceTriggers(const engine::Vector3& position) {
    for (TTriggerProcessingData& record : _triggersArray) {
        if (!record.isActive) continue;
        Trigger* trigger = record.link.Get();
        if (trigger == nullptr) continue;  // destroyed with its scene part
        const engine::Vector3 at = trigger->transform().position();
        const float dx = at.x - position.x;
        const float dz = at.z - position.z;
        const float reach = _characterRadius + record.radius;
        // Squares are compared to avoid a square root. With a reach of 0.5 + 1 = 1.5, an offset of
        // 1 and 1 fires (2 is below 2.25), while exactly 1.5 away does not yet.
        if (dx * dx + dz * dz >= reach * reach) continue;
        // Cleared before Apply, so the record is already spent whatever Apply does.
        record.isActive = false;
        trigger->Apply();
    }
}

void TriggersProcessor::ShowDebugBox(bool shown) {
    if (engine::GameObject* box = debugBox.get()) box->SetActive(shown);
}

void TriggersProcessor::PlaceDebugBox() {
    engine::GameObject* box = debugBox.get();
    if (box == nullptr) return;
    box->transform().SetPositionAndRotation(_boxCenter, _boxDirection);
    box->transform().SetLocalScale(_boxExtents);
}

}  // namespace game
