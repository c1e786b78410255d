#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/physics/trigger_listener.h"
#include "game/combat/enemy_setup.h"

namespace game {

class Character;
class CharVisualManager;
class Pawn;

// A small enemy standing on the road: the runner knocks it flying and earns its cost. Only the
// runner's own body counts, and only its first touch.
class Enemy : public engine::Component, public engine::TriggerListener {
public:
    engine::assets::Link<Pawn> pawn;
    engine::assets::Link<CharVisualManager> visualManager;
    engine::assets::AssetRef<EnemySetup> setup;

    template <class V>
    void Reflect(V& v) {
        v("pawn", pawn);
        v("visualManager", visualManager);
        v("setup", setup);
    }

    void OnTriggerEnter(engine::Collider& other) override;
    bool IsAlive() const { return _isAlive; }

protected:
    void Awake() override;

private:
    void Knock(const Character& runner);
    engine::Coroutine Remove(float delay);

    EnemySetup _setup;
    bool _isAlive = true;
};

}  // namespace game
