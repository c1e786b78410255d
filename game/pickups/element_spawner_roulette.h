#pragma once

#include "game/pickups/element_spawner.h"

namespace game {

// Spawned by its roulette when the roulette wants it, never by itself.
class ElementSpawnerRoulette : public ElementSpawner {
protected:
    bool IsSpawnedOnStart() const override { return false; }
};

}  // namespace game
