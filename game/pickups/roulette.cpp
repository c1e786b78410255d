/*
 * Fills the turntable with pick-ups, then turns it without end while LateUpdate holds the
 * pick-ups' facing. Initiate starts the coroutine, which records the spawned elements that
 * LateUpdate reads.
 */
#include "game/pickups/roulette.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/pickups/element.h"
#include "game/pickups/element_spawner.h"

namespace game {

void Roulette::Initiate() {
    Obstacle::Initiate();
    _setup = SetupAs<RouletteSetup>(Setup());
    StartCoroutine(SpawnAndTurn());
}

engine::Coroutine Roulette::SpawnAndTurn() {
    for (const RouletteElementData& entry : elements) {
        ElementSpawner* spawner = entry.spawner.get();
        if (spawner == nullptr) continue;
        // Waits for one load at a time, so the table starts turning only after the last load has
        // ended and the rotations are recorded while it still stands.
        const engine::Result<engine::Handle<Element>> spawned =
            co_await spawner->Spawn(entry.spawnIndex);
        if (!spawned) engine::Log::Warning(spawned.error());
        Element* element = spawned ? spawned.value().Get() : nullptr;
        if (element == nullptr) continue;
        _spawnedElements.push_back(
            {element->gameObject().handle(), element->transform().rotation()});
    }
    engine::GameObject* table = root.get();
    // Without a setup or a table the pick-ups stay, but nothing turns.
    if (_setup == nullptr || table == nullptr) co_return;
    // One loop adds -360 degrees about the local y axis; linear easing keeps the speed even where
    // loops meet.
    _rotationTween =
        engine::tween::LocalRotate(table->transform(), {0.0f, -360.0f, 0.0f}, _setup->rotationSpeed,
                                   engine::tween::RotateMode::LocalAxisAdd)
            .SetEase(engine::tween::Ease::Linear)
            .SetLoops(-1, engine::tween::LoopType::Incremental);
}

void Roulette::LateUpdate() {
    for (const SpawnedElement& spawned : _spawnedElements) {
        // The handle gives null once a pick-up is gone, so its entry is passed over.
        if (engine::GameObject* element = spawned.element.Get()) {
            element->transform().SetRotation(spawned.defaultRotation);
        }
    }
}

void Roulette::OnDestroy() {
    _rotationTween.Kill();
}

}  // namespace game
