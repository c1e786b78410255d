#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/connections.h"
#include "engine/storage/key_value_store.h"
#include "game/character/char_setup.h"
#include "game/character/character.h"
#include "game/combat/combat_fighter.h"
#include "game/combat/enemy_controller.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/core/level_flow_ports.h"
#include "game/persistence/player_data.h"
#include "tests/game/character/fighter_fixture.h"
#include "tests/game/character/prebuilt_stage.h"

namespace game::testing {

// The player and the boss facing each other, both fighting with the shipped attack clips, set
// up by a level flow whose stage hands over the prebuilt player; the bus's fight events counted.
class CombatFixture : public FighterFixture {
public:
    struct Numbers {
        float health = 100;
        float damage = 10;
        float attackSpeed = 0.4f;
        float adrenalinMultiplier = 2;
    };

protected:
    CombatFixture() { engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory()); }
    ~CombatFixture() override { engine::KeyValueStore::InstallDevice(nullptr); }

    static std::shared_ptr<CharSetup> SetupWith(const Numbers& numbers) {
        auto setup = AuthoredSetup();
        setup->health = numbers.health;
        setup->damage = numbers.damage;
        setup->attackSpeed = numbers.attackSpeed;
        setup->adrenalinMultiplier = numbers.adrenalinMultiplier;
        return setup;
    }

    Character& MakeFighter(const Numbers& numbers, bool isPlayer, float z) {
        FighterParts parts;
        parts.armature = Humanoid();
        parts.controller = FighterController();
        parts.setup = SetupWith(numbers);
        parts.isPlayer = isPlayer;
        Character& fighter = BuildFighter(world_, parts, isPlayer ? "Player" : "Boss");
        fighter.transform().SetPosition({0, 0, z});
        fighter.gameObject().AddComponent<CombatFighter>();
        // As the boss template has it: a knocked-down boss would start its own victory.
        fighter.hasRevive = isPlayer;
        return fighter;
    }

    // Both fighters, the level loaded and (when fight) the fight started as the level flow does.
    void Meet(const Numbers& playerNumbers, const Numbers& bossNumbers, bool fight = true) {
        player_ = &MakeFighter(playerNumbers, true, 0);
        boss_ = &MakeFighter(bossNumbers, false, 1.2f);
        bossController_ = &boss_->gameObject().AddComponent<EnemyController>();
        auto& flow = world_.CreateObject("Level flow");
        flow.AddComponent<PrebuiltStage>().player = player_;
        flow.AddComponent<GameController>();
        player_->Initiate(ESkin::Hero, {}, {}, "");
        Step();
        Step();  // the flow starts: the level loads and the boss dresses
        auto& bus = GameEventManager::Instance();
        busConnections_ += bus.EnemyDead.Subscribe<&CombatFixture::OnEnemyDead>(this);
        busConnections_ += bus.PlayerDead.Subscribe<&CombatFixture::OnPlayerDead>(this);
        busConnections_ += bus.ReviveAvailable.Subscribe<&CombatFixture::OnReviveAvailable>(this);
        if (!fight) return;
        player_->StartCombat(*boss_);
        bus.OnCombatStarted();
    }

    void Seconds(float seconds) { Steps(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The player taps every interval seconds, count times.
    void Tap(int count, float interval) {
        for (int i = 0; i < count; ++i) {
            player_->Attack(true);
            Seconds(interval);
        }
    }
    int Money() const { return PlayerData::Instance().moneyAmountReceived.Value(); }

    void OnEnemyDead(bool) { ++enemyDead_; }
    void OnPlayerDead(bool) { ++playerDead_; }
    void OnReviveAvailable() { ++reviveAvailable_; }

    Character* player_ = nullptr;
    Character* boss_ = nullptr;
    EnemyController* bossController_ = nullptr;
    int enemyDead_ = 0;
    int playerDead_ = 0;
    int reviveAvailable_ = 0;
    engine::Connections busConnections_;
};

}  // namespace game::testing
