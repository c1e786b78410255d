#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "game/core/element_spawner_setup_data.h"
#include "game/debug/upgrade_policy.h"

namespace game {

class Character;
class GameController;

// How the bot plays: the steady player goes for the road's middle and taps fights at an even
// pace; the random one steers and taps at random and presses any button it can find.
enum class BotStyle { Steady, Random };

// What one level came to, as the bot saw it.
struct BotLevelReport {
    int level = 0;
    std::string scene;
    bool won = false;
    float distance = 0;  // run along the road when the run ended
    float start = 0;     // where on the road the run began: a checkpoint after a restart
    float seconds = 0;   // from the first tap to the result
    int money = 0;       // the wallet after the level
    int attempt = 1;     // the how-many-th play of this level number in a row
    // Where the run's seconds went: on the road, walking up to the boss, in the fight.
    float roadSeconds = 0;
    float walkSeconds = 0;
    float fightSeconds = 0;
    int moneyEarned = 0;  // everything that came into the wallet during the play
    int moneySpent = 0;   // on upgrades
    int upgradesBought = 0;
    int healthLevel = 1;  // the upgrade levels the fight was fought with
    int damageLevel = 1;
    int elementsPicked = 0;  // pick-ups set off on the road
    float bossHealth = 0;    // what the boss had left at the end, of its full health
    float bossMaxHealth = 0;
    float playerDamage = 0;  // one blow of the player's as the fight began
};

// Plays the game through the same touches and buttons a person uses: taps to start, steers
// along the road, taps during fights and presses the result screens' buttons. It lives in the
// persistent scene and reports each level as it ends.
class AutoplayBot : public engine::Component {
public:
    BotStyle style = BotStyle::Steady;
    std::uint64_t seed = 1;
    // Whether the bot takes the adverts the result screens offer (whether one is then watched
    // is the advert service's policy).
    bool tryAdverts = true;
    // An item the bot picks in the inventory on the first start screen, as a person would:
    // it opens the item's screen, turns to its tab, presses its cell and closes the screen.
    std::string pickItem;
    UpgradePolicy upgrades = UpgradePolicy::Balanced;
    std::function<void(const BotLevelReport&)> onLevelEnded;

    int levelsPlayed() const { return _levelsPlayed; }

protected:
    void Start() override;
    void Update() override;

private:
    enum class Phase { WaitingForLevel, StartTap, Running, Walking, Fighting, Result };

    void OnFirstTap();
    void OnCombatStarted();
    void OnEnemyDead(bool bySelf);
    void OnReviveAvailable();
    void OnReviveClicked(bool isRevived);
    void OnGroundedOnFinish(Character* boss);
    void OnPlayerDead(bool bySelf);
    void OnEnemyHealthUpdated(float health, float maxHealth);
    void BeginLevel(GameController& level);
    void EndLevel();

    void Tap(float x, float y);
    void Steer(const Character& player);
    // The sideways offset of the nearest wanted pick-up or key ahead; 0 (the middle) without one.
    float NextTargetOffset(float distance);
    void PressResultButton();
    // Presses the upgrade the policy wants, if any; true when it pressed one.
    bool TryUpgrade();
    // Where the play's seconds go, by phase.
    void CountSeconds(float seconds);
    void CountPickedElements();
    // Before a level's start tap: whether to look through the inventory first, and what for.
    void PlanInventoryVisit();
    // One step of the visit at a time; true while the visit is still going.
    bool VisitInventory();
    // An owned item of a random type, or none.
    std::string RandomOwnedItem();

    engine::Random _random;
    Phase _phase = Phase::WaitingForLevel;
    engine::Handle<GameController> _level;  // the level being played
    BotLevelReport _report;
    float _phaseTime = 0;
    float _nextTapAt = 0;
    float _clock = 0;  // real seconds since the bot started; never reset
    float _nextButtonAt = 0;
    bool _isReadingScreen = false;  // the last try saw a button, which the next one presses
    float _targetOffset = 0;
    float _nextTargetAt = 0;
    bool _fingerDown = false;
    float _fingerX = 0;
    // The level's element points, asked of the generator once it has them: they stay the same
    // for the whole level, and the bot looks at them every frame.
    std::vector<ElementSpawnerSetupData> _points;
    int _levelsPlayed = 0;
    std::string _visitItem;  // what the inventory visit picks; empty: no visit
    int _visitStep = 0;
    float _nextVisitStepAt = 0;
    int _walletAtStart = 0;
    int _lastLevel = 0;  // the level number of the previous play, and whether it was lost
    bool _lastLost = false;
    int _lastAttempt = 0;
    engine::Connections _connections;
};

}  // namespace game
