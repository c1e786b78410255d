/*
 * Implements the raising side of the bus. Each method here writes a trace line in the "bus"
 * category and then raises the matching event with the same arguments, so the line is written
 * before any subscriber reacts. The traced name is that of the event member, not of the method,
 * which matters where they differ: SetPumping appears as SetupPumping. A new raise should keep
 * this pairing and order, or the trace no longer shows what set off the reactions after it.
 */
#include "game/core/game_event_manager.h"

#include <string_view>

#include "engine/platform/trace.h"

namespace game {
namespace {

// The argument list refers to temporaries that live only until the calling statement ends, so it
// must not be stored for later.
void TraceRaise(std::string_view event, std::initializer_list<engine::TraceMember> arguments = {}) {
    engine::Trace::Write("bus", event, arguments);
}

// Returns views of string literals, which stay valid after the call. The switch has no default, so
// a compiler can warn when a new type lacks a name; a value outside the enum falls through to
// "NONE".
std::string_view PumpingTypeName(PumpingType type) {
    switch (type) {
        case PumpingType::NONE: return "NONE";
        case PumpingType::HEALTH: return "HEALTH";
        case PumpingType::DAMAGE: return "DAMAGE";
        case PumpingType::SPEED: return "SPEED";
    }
    return "NONE";
}

}  // namespace

// The event keeps its last value, which currentPlayerAdrenal reads back.
void GameEventManager::OnPlayerAdrenalinUpdated(float adrenalin) {
    TraceRaise("PlayerAdrenalinUpdated", {{"adrenalin", adrenalin}});
    PlayerAdrenalinUpdated.Raise(adrenalin);
}

void GameEventManager::OnPlayerElementsUpdated(float fire, float stone) {
    TraceRaise("PlayerElementsUpdated", {{"fire", fire}, {"stone", stone}});
    PlayerElementsUpdated.Raise(fire, stone);
}

void GameEventManager::OnPlayerSpeedUpdated(float speed) {
    TraceRaise("PlayerSpeedUpdated", {{"speed", speed}});
    PlayerSpeedUpdated.Raise(speed);
}

// GameController answers by failing the level and passes bySelf on to the result screen.
void GameEventManager::OnPlayerDead(bool bySelf) {
    TraceRaise("PlayerDead", {{"bySelf", bySelf}});
    PlayerDead.Raise(bySelf);
}

// GameController completes the level whatever bySelf says.
void GameEventManager::OnEnemyDead(bool bySelf) {
    TraceRaise("EnemyDead", {{"bySelf", bySelf}});
    EnemyDead.Raise(bySelf);
}

void GameEventManager::OnGamePlayStarted() {
    TraceRaise("GamePlayStarted");
    GamePlayStarted.Raise();
}

void GameEventManager::OnFirstTapDetected() {
    TraceRaise("FirstTapDetected");
    FirstTapDetected.Raise();
}

// The fighter is the character area's; the bus can tell only whether a boss is waiting.
void GameEventManager::OnPlayerGroundedOnFinish(Character* target) {
    TraceRaise("PlayerGroundedOnFinish", {{"hasTarget", target != nullptr}});
    PlayerGroundedOnFinish.Raise(target);
}

// Raised by GameController once the walk to the boss has ended and the stage has started the
// fight, just before the combat display is shown.
void GameEventManager::OnCombatStarted() {
    TraceRaise("CombatStarted");
    CombatStarted.Raise();
}

void GameEventManager::OnLevelContinueButtonClicked() {
    TraceRaise("LevelContinueButtonClicked");
    LevelContinueButtonClicked.Raise();
}

void GameEventManager::OnLevelRestartButtonClicked() {
    TraceRaise("LevelRestartButtonClicked");
    LevelRestartButtonClicked.Raise();
}

void GameEventManager::OnIncome() {
    TraceRaise("IncomeEnable");
    IncomeEnable.Raise();
}

void GameEventManager::OnPlayerHealthUpdated(float health, float maxHealth) {
    TraceRaise("PlayerHealthUpdated", {{"health", health}, {"maxHealth", maxHealth}});
    PlayerHealthUpdated.Raise(health, maxHealth);
}

void GameEventManager::OnEnemyHealthUpdated(float health, float maxHealth) {
    TraceRaise("EnemyHealthUpdated", {{"health", health}, {"maxHealth", maxHealth}});
    EnemyHealthUpdated.Raise(health, maxHealth);
}

void GameEventManager::ShowPumpingEnabled(bool active) {
    TraceRaise("PumpingShow", {{"active", active}});
    PumpingShow.Raise(active);
}

void GameEventManager::SetPumping(PumpingType type, int price, bool adverBT) {
    TraceRaise("SetupPumping",
               {{"type", PumpingTypeName(type)}, {"price", price}, {"adverBT", adverBT}});
    SetupPumping.Raise(type, price, adverBT);
}

void GameEventManager::OnPumpingButtonClicked() {
    TraceRaise("PumpingButtonClicked");
    PumpingButtonClicked.Raise();
}

void GameEventManager::OnPumpingLevelRaised(PumpingType type) {
    TraceRaise("PumpingLevelRaised", {{"type", PumpingTypeName(type)}});
    PumpingLevelRaised.Raise(type);
}

void GameEventManager::OnStartReward() {
    TraceRaise("StartReward");
    StartReward.Raise();
}

void GameEventManager::OnReviveAvailable() {
    TraceRaise("ReviveAvailable");
    ReviveAvailable.Raise();
}

// GameController raises this with false from the callback it gives to the revive screen.
void GameEventManager::OnReviveClicked(bool isRevived) {
    TraceRaise("ReviveClicked", {{"isRevived", isRevived}});
    ReviveClicked.Raise(isRevived);
}

}  // namespace game
