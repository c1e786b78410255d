#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/core/scene_singleton.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Trigger;

// One registered distance trigger. It fires at most once.
struct TTriggerProcessingData {
    engine::Handle<Trigger> link;
    float radius = 0;
    bool isActive = true;
};

// Finds what the runner passes, once per frame on the bus's AfterUpdated, from the first tap
// to the start of the fight. Distance triggers are compared on the ground plane (x and z) with
// the runner's position; collider triggers are found by a box swept from the runner's previous
// position to the current one, so a fast runner cannot jump over them.
//
// Collider triggers work in every level, also in one that registered no distance trigger: a
// road made only of collider obstacles must still set them off.
class TriggersProcessor : public SceneSingleton<TriggersProcessor> {
public:
    static constexpr int kMaxColliders = 10;

    std::uint32_t raycastLayer = 0xFFFFFFFFu;
    bool isDebugMode = false;
    engine::assets::Link<engine::GameObject> debugBox;

    template <class V>
    void Reflect(V& v) {
        v("raycastLayer", raycastLayer);
        v("isDebugMode", isDebugMode);
        v("debugBox", debugBox);
    }

    // Registers a distance trigger with its current Radius. One registered after processing
    // started is not processed.
    void AddElement(Trigger& trigger);
    void StartProcessing();
    void StopProcessing();
    void Process();
    void OverlapWithColliders(const engine::Vector3& currentPos,
                              const engine::Vector3& previousPosition);

    bool IsProcessing() const { return _isProcessing; }
    float CharacterRadius() const { return _characterRadius; }
    int RegisteredCount() const { return static_cast<int>(_triggers.size()); }
    const engine::Vector3& BoxCenter() const { return _boxCenter; }
    const engine::Vector3& BoxExtents() const { return _boxExtents; }
    const engine::Quaternion& BoxDirection() const { return _boxDirection; }

protected:
    void Start() override;

private:
    void ProcessDistanceTriggers(const engine::Vector3& position);
    void ShowDebugBox(bool shown);
    void PlaceDebugBox();

    float _characterRadius = 0;
    std::vector<TTriggerProcessingData> _triggers;
    std::vector<TTriggerProcessingData> _triggersArray;
    bool _isProcessing = false;
    engine::Connections _connections;
    engine::Vector3 _previousCharPos{0.0f};
    engine::Vector3 _boxCenter{0.0f};
    engine::Vector3 _boxExtents{0.0f};
    engine::Quaternion _boxDirection{1, 0, 0, 0};
    std::array<engine::Collider*, kMaxColliders> _colliders{};
};

}  // namespace game
