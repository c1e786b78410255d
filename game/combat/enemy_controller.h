#pragma once

#include <vector>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "game/character/char_controller.h"
#include "game/core/e_element.h"

namespace game {

// The boss: set up when the level has loaded (targeting the player, wearing this level's skin
// and elements), striking on a fixed rhythm once the fight starts, and deciding the level's
// money when either fighter falls.
class EnemyController : public CharController {
public:
    // Between two of the boss's blows.
    static constexpr float kAttackInterval = 1.3f;
    // What a level pays when no level sequence is loaded.
    static constexpr int kCurrencyWithoutSequence = 100;

    // The point the camera looks at during the fight.
    engine::assets::Link<engine::GameObject> cameraTarget;

    template <class V>
    void Reflect(V& v) {
        v("cameraTarget", cameraTarget);
    }

    // The level's element generator's boss elements, ordered by layer; given by the level before
    // it loads. Without them the boss wears Ice and Void.
    void SetGeneratedElements(std::vector<EElement> elements) {
        _generatedElements = std::move(elements);
        _hasGeneratedElements = true;
    }

    void Setup() override;
    void StartCombat();
    void Victory(bool playerDiedBySelf);
    void PreVictory() { Victory(false); }
    void OnEnemyDied(bool isSelf);
    void OnRevive(bool isRevived);
    void OnHealthUpdated(float health, float maxHealth);
    // The level pay rule of the level sequence for the saved level: the win or the loss amount.
    static int GetLevelCurrency(bool isFail);

    bool IsAttacking() const { return _isAttacking; }

private:
    engine::Coroutine AttackPlayer();
    void StopAttacking();
    void FacePlayer();
    void TakeEnemySetup();
    void Dress();

    std::vector<EElement> _generatedElements;
    bool _hasGeneratedElements = false;
    bool _isSetUp = false;
    engine::Connections _connections;
    bool _isAttacking = false;
};

}  // namespace game
