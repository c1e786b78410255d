/*
 * Lets road objects reach the runner and the sound service without looking them up themselves.
 */
#include "game/level/road_ports.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/level/player_road_runner.h"

namespace game {

RoadRunner* CurrentRoadRunner() {
    if (RoadRunner* runner = RoadRunner::Instance()) return runner;
    engine::World* world = engine::World::Current();
    // With neither a runner nor a current world there is nothing to create one in, so callers must
    // handle null.
    if (world == nullptr) return nullptr;
    // The new runner is not stored here; later calls get it from Instance().
    return &world->CreateObject("[PlayerRoadRunner]").AddComponent<PlayerRoadRunner>();
}

void PlayRoadSound(std::string_view id) {
    if (RoadSounds* sounds = RoadSounds::Instance()) sounds->PlaySound(id);
}

void PlayRoadSoundAt(std::string_view id, const engine::Transform& at, float spatialBlend) {
    if (RoadSounds* sounds = RoadSounds::Instance()) {
        sounds->PlaySoundAtPosition(id, at.position(), spatialBlend);
    }
}

}  // namespace game
