/*
 * Describes a roulette by its authored entries and table, and keeps the runtime list of what was
 * spawned. The list is filled by SpawnAndTurn and read in LateUpdate, while the tween is kept so
 * that OnDestroy can stop it.
 */
#pragma once

#include <vector>

#include "engine/assets/link.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "game/obstacles/obstacle.h"

namespace game {

class ElementSpawner;

// One place on the table: the marker to spawn at and the element point to take.
struct RouletteElementData {
    engine::assets::Link<ElementSpawner> spawner;
    int spawnIndex = 0;

    template <class V>
    void Reflect(V& v) {
        v("spawner", spawner);
        // Passed to Spawn in place of the marker's own spawnerIndex.
        v("spawnIndex", spawnIndex);
    }
};

// A turntable carrying element pick-ups around: they travel with the table and keep facing
// the way they were made.
class Roulette : public Obstacle {
public:
    std::vector<RouletteElementData> elements;
    engine::assets::Link<engine::GameObject> root;  // the turning table

    template <class V>
    void Reflect(V& v) {
        Obstacle::Reflect(v);
        v("elements", elements);
        v("root", root);
    }

    // Grows while the loads finish and does not drop when a pick-up is taken, as entries are not
    // removed.
    int SpawnedCount() const { return static_cast<int>(_spawnedElements.size()); }

protected:
    void Initiate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct SpawnedElement {
        engine::ObjectHandle element;
        engine::Quaternion defaultRotation{1, 0, 0, 0};
    };

    engine::Coroutine SpawnAndTurn();

    // Null until Initiate; if it is still null after that, the table does not turn.
    std::shared_ptr<const RouletteSetup> _setup;
    std::vector<SpawnedElement> _spawnedElements;
    engine::tween::Tween _rotationTween;
};

}  // namespace game
