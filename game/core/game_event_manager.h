#pragma once

#include <utility>

#include "engine/core/event.h"
#include "game/core/pumping_type.h"
#include "game/core/replayed_event.h"
#include "game/core/singleton.h"

namespace game {

class Character;

// The game-wide event bus: the level flow, the three-phase frame tick, the upgrade buttons and
// the fighters' display values. Managers talk through it instead of holding each other.
class GameEventManager : public Singleton<GameEventManager> {
public:
    using ShowPumping = engine::Event<bool>;
    using PumpingSetup = engine::Event<PumpingType, int, bool>;
    using PumpingClick = engine::Event<>;

    ReplayedEvent<float> PlayerAdrenalinUpdated;
    ReplayedEvent<float, float> PlayerElementsUpdated;  // fire, stone
    ReplayedEvent<float> PlayerSpeedUpdated;
    engine::Event<bool> PlayerDead;  // bySelf
    engine::Event<bool> EnemyDead;   // bySelf
    engine::Event<> GamePlayStarted;
    engine::Event<> FirstTapDetected;
    engine::Event<Character*> PlayerGroundedOnFinish;
    engine::Event<> CombatStarted;
    engine::Event<> LevelContinueButtonClicked;
    engine::Event<> LevelRestartButtonClicked;
    engine::Event<> IncomeEnable;
    ReplayedEvent<float, float> PlayerHealthUpdated;  // health, maxHealth
    ReplayedEvent<float, float> EnemyHealthUpdated;   // health, maxHealth
    ShowPumping PumpingShow;
    PumpingSetup SetupPumping;
    PumpingClick PumpingButtonClicked;
    engine::Event<PumpingType> PumpingLevelRaised;
    engine::Event<> StartReward;
    engine::Event<> ReviveAvailable;
    engine::Event<bool> ReviveClicked;  // isRevived
    engine::Event<> BeforeUpdated;
    engine::Event<> Updated;
    engine::Event<> AfterUpdated;

    // Each raise but the three frame ticks is also a line of the run's trace.
    void OnPlayerAdrenalinUpdated(float adrenalin);
    void OnPlayerElementsUpdated(float fire, float stone);
    void OnPlayerSpeedUpdated(float speed);
    void OnPlayerDead(bool bySelf);
    void OnEnemyDead(bool bySelf);
    void OnGamePlayStarted();
    void OnFirstTapDetected();
    void OnPlayerGroundedOnFinish(Character* target);
    void OnCombatStarted();
    void OnLevelContinueButtonClicked();
    void OnLevelRestartButtonClicked();
    void OnIncome();
    void OnPlayerHealthUpdated(float health, float maxHealth);
    void OnEnemyHealthUpdated(float health, float maxHealth);
    void ShowPumpingEnabled(bool active);
    void SetPumping(PumpingType type, int price, bool adverBT);
    void OnPumpingButtonClicked();
    void OnPumpingLevelRaised(PumpingType type);
    void OnStartReward();
    void OnReviveAvailable();
    void OnReviveClicked(bool isRevived);
    void OnBeforeUpdated() { BeforeUpdated.Raise(); }
    void OnUpdated() { Updated.Raise(); }
    void OnAfterUpdated() { AfterUpdated.Raise(); }

    float currentPlayerAdrenal() const { return std::get<0>(PlayerAdrenalinUpdated.current()); }
    std::pair<float, float> currentPlayerHealth() const {
        const auto& [health, maxHealth] = PlayerHealthUpdated.current();
        return {health, maxHealth};
    }

protected:
    // The bus needs nothing beyond its zeroed fields.
    void Setup() override {}
};

}  // namespace game
