#pragma once

#include <vector>

#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/core/scene_singleton.h"
#include "game/stage/player_spawn.h"

namespace game {

class Character;

// Makes the player's fighter at the remembered spawn point of the level, dressed in the
// selected skin and hat and with one empty layer slot per target element; remembers the last
// checkpoint passed for reloads of the level while the app runs.
class PlayerSpawnController : public SceneSingleton<PlayerSpawnController> {
public:
    template <class V>
    void Reflect(V&) {}

    // Fails when the scene has no spawn point or the fighter cannot be set up.
    engine::Task<engine::Handle<Character>> Initiate(
        std::shared_ptr<const engine::assets::TemplateAsset> playerTemplate);

    // The scene's points by order, once Initiate ran.
    const std::vector<engine::Handle<PlayerSpawn>>& Spawns() const { return _spawns; }
    int SpawnPointIndex() const { return _spawnPointIndex; }

private:
    engine::Coroutine RunInitiate(std::shared_ptr<const engine::assets::TemplateAsset> player,
                                  engine::TaskSource<engine::Handle<Character>> done);
    void CollectSpawns();
    // The stored index, or the first point when the stored one is not among this scene's.
    int StartIndex() const;
    void OnCheckPointActivated(PlayerSpawn* spawn);

    std::vector<engine::Handle<PlayerSpawn>> _spawns;
    engine::Connections _spawnConnections;
    int _spawnPointIndex = 0;
};

}  // namespace game
