#pragma once

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/assets/addressables.h"
#include "engine/assets/link.h"
#include "engine/core/handle.h"
#include "game/core/scene_singleton.h"
#include "game/road/path_object_placer.h"

namespace game {

class Character;
class CharMovement;
class EnemyController;

// The end of the road: the boss waits a little beyond the finish line (when the level ends with
// a boss), and the player running past the line announces the finish, once.
class FinishController : public SceneSingleton<FinishController> {
public:
    std::vector<engine::assets::Link<engine::anim::ParticleSystem>> finishParticles;
    engine::assets::TemplateRef enemyTemplate;
    engine::assets::Link<PathObjectPlacer> finishPlacer;
    float enemyOffset = 0;
    float targetOffset = 0;

    template <class V>
    void Reflect(V& v) {
        v("finishParticles", finishParticles);
        v("enemyTemplate", enemyTemplate);
        v("finishPlacer", finishPlacer);
        v("enemyOffset", enemyOffset);
        v("targetOffset", targetOffset);
    }

    float FinishDistance() const;
    float EnemyDistance() const { return FinishDistance() + enemyOffset; }
    // Where the player walks to for the fight.
    float TargetDistance() const { return EnemyDistance() + targetOffset; }
    // The player's movement: the level flow's player's, found on first use.
    CharMovement* PlayerMovement();
    void SetPlayerMovement(CharMovement* movement);
    Character* Enemy() const;
    // The boss's controller: the template's own, or one given to a boss that came without.
    EnemyController* BossController() const;
    bool IsFinished() const { return _isFinished; }

    void Finish();

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateEnemy(const engine::assets::TemplateAsset& boss);

    engine::Handle<Character> _enemy;
    engine::Handle<EnemyController> _enemyController;
    bool _isFinished = false;
    engine::Handle<CharMovement> _playerMovement;
};

}  // namespace game
