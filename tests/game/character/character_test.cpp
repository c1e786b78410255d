/*
 * Tests a fighter's life from taking its setup numbers through damage, revive and death, and how
 * its states and skins change. A Journal listens to the global event bus and to the player's own
 * death event, so outcomes are read both from the fighter and from what it announced. A blow that
 * takes the last health offers a revive once and kills when that is declined or spent, while a
 * fall off the road kills at once.
 */
#include <vector>

#include "engine/core/connections.h"
#include "game/character/char_visual_manager.h"
#include "game/character/pawn.h"
#include "game/character/player_controller.h"
#include "tests/game/character/fighter_fixture.h"

namespace game::testing {
namespace {

struct Journal {
    std::vector<bool> died;
    int reviveOffers = 0;
    std::vector<bool> playerDead;
    // Health is never below 0, so -1 shows that no health event has come yet.
    float shownHealth = -1;
    // The flag is false when a blow killed the fighter and true when it fell off the road.
    void OnDied(bool isSelf) { died.push_back(isSelf); }
    void OnReviveAvailable() { ++reviveOffers; }
    void OnPlayerDead(bool isSelf) { playerDead.push_back(isSelf); }
    void OnPlayerHealth(float health, float) { shownHealth = health; }
};

class CharacterTest : public FighterFixture {
protected:
    CharacterTest() {
        auto& bus = GameEventManager::Instance();
        journalConnections_ +=
            bus.ReviveAvailable.Subscribe<&Journal::OnReviveAvailable>(&journal_);
        journalConnections_ += bus.PlayerDead.Subscribe<&Journal::OnPlayerDead>(&journal_);
        journalConnections_ +=
            bus.PlayerHealthUpdated.Subscribe<&Journal::OnPlayerHealth>(&journal_);
    }
    // The player, set up as the level flow does once the level has loaded.
    Character& Player(std::shared_ptr<CharSetup> setup = nullptr) {
        FighterParts parts;
        parts.isPlayer = true;
        parts.isUseRagdoll = false;
        parts.armature = Humanoid();
        parts.controller = FighterController();
        parts.setup = setup;
        Character& player = Fighter(parts);
        player.GetComponent<PlayerController>()->Setup();
        // This event belongs to the fighter and not to the bus, so it can only be subscribed once
        // the player exists, and again for each new player.
        journalConnections_ += player.OnCharacterDied.Subscribe<&Journal::OnDied>(&journal_);
        return player;
    }
    engine::anim::Animator& AnimatorOf(Character& fighter) {
        return *fighter.GetPawn()->GetComponent<engine::anim::Animator>();
    }

    Journal journal_;
    // Declared after the journal, so the connections are destroyed before the object they point
    // to.
    engine::Connections journalConnections_;
};

TEST_F(CharacterTest, InitiateTakesTheSetupNumbersAndTheLevelWidth) {
    Character& player = Player();
    EXPECT_TRUE(player.IsAlive());
    EXPECT_FLOAT_EQ(player.Health(), 100);
    EXPECT_FLOAT_EQ(player.MaxHealth(), 100);
    EXPECT_FLOAT_EQ(player.BaseDamage(), 10);
    EXPECT_FLOAT_EQ(player.AttackSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(player.MaxDamageMult(), 3);
    EXPECT_FLOAT_EQ(player.Movement()->Width(), 2);
    EXPECT_FLOAT_EQ(player.Movement()->DistanceTraveled(), 2);
    EXPECT_EQ(player.CurrentState(), ECharState::Run);
}

TEST_F(CharacterTest, SetHealthClampsToZeroAndTheMaximum) {
    Character& player = Player();
    for (const auto& [asked, kept] : {std::pair{150.0f, 100.0f}, {-5.0f, 0.0f}, {40.0f, 40.0f}}) {
        player.SetHealth(asked);
        EXPECT_FLOAT_EQ(player.Health(), kept) << asked;
        // The event carries the health that was kept, not the one asked for: asking for 150 shows
        // 100.
        EXPECT_FLOAT_EQ(journal_.shownHealth, kept) << asked;
    }
}

TEST_F(CharacterTest, DamageGrowsWithAdrenalinButNeverShrinks) {
    struct Case {
        float adrenalin, multiplier, damage;
    };
    // The base damage of 10 is scaled by a factor that goes from 1 to the multiplier: half
    // adrenalin gives 10 * (1 + 0.5 * (3 - 1)) = 20. An adrenalin of 2 does no more than 1 does. A
    // multiplier of 0.5 would bring the damage down to 5, but it stays at 10.
    for (const Case c : {Case{0, 3, 10}, {0.5f, 3, 20}, {1, 3, 30}, {2, 3, 30}, {1, 0.5f, 10}}) {
        auto setup = AuthoredSetup();
        setup->adrenalinMultiplier = c.multiplier;
        Character& player = Player(setup);
        player.SetAdrenalin(c.adrenalin);
        EXPECT_FLOAT_EQ(player.Damage(), c.damage) << c.adrenalin << " x" << c.multiplier;
        // Compared with the fighter's own value and not with the input, which goes above 1 in one
        // case.
        EXPECT_FLOAT_EQ(GameEventManager::Instance().currentPlayerAdrenal(), player.Adrenalin());
        world_.Destroy(player.gameObject());
        Step();
    }
}

TEST_F(CharacterTest, FirstLethalBlowOffersTheReviveWhichRestoresFullHealth) {
    Character& player = Player();
    player.ApplyDamage(60, engine::Vector3(0, 0, 5), false);
    player.ApplyDamage(40, engine::Vector3(0, 0, 5), false);  // exactly to 0
    EXPECT_FALSE(player.IsAlive());
    EXPECT_EQ(player.CurrentState(), ECharState::Revive);
    EXPECT_EQ(AnimatorOf(player).GetInteger("state"), 3);
    EXPECT_EQ(journal_.reviveOffers, 1);
    EXPECT_TRUE(journal_.died.empty());
    // The revive is spent when it is offered, not when it is accepted, so the blow of 500 below
    // kills without a second offer.
    EXPECT_FALSE(player.hasRevive);

    // The fighter answers within this call, so its state is checked without a step in between.
    GameEventManager::Instance().OnReviveClicked(true);
    EXPECT_TRUE(player.IsAlive());
    EXPECT_EQ(player.CurrentState(), ECharState::Combat);
    EXPECT_FLOAT_EQ(player.Health(), 100);
    EXPECT_FLOAT_EQ(journal_.shownHealth, 100);

    player.ApplyDamage(500, engine::Vector3(0, 0, 5), false);
    EXPECT_EQ(journal_.died, std::vector<bool>{false});
    EXPECT_EQ(journal_.playerDead, std::vector<bool>{false});
    EXPECT_EQ(journal_.reviveOffers, 1);
}

TEST_F(CharacterTest, DeclinedReviveKillsForGood) {
    Character& player = Player();
    player.ApplyDamage(100, false);
    // The blow alone only brings the offer; it is the refusal that makes the death final and
    // announces it.
    GameEventManager::Instance().OnReviveClicked(false);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_EQ(journal_.died, std::vector<bool>{false});
}

TEST_F(CharacterTest, FallingOffTheRoadKillsAtOnceEvenWithAReviveLeft) {
    Character& player = Player();
    // Raising the event by hand replaces a real fall, which would need a gap in the ground and
    // some frames.
    player.Movement()->OnOverThePrecipice.Raise();
    EXPECT_FALSE(player.IsAlive());
    // The fall goes past the revive, which is neither offered nor used up.
    EXPECT_TRUE(player.hasRevive);
    EXPECT_EQ(journal_.died, std::vector<bool>{true});
    EXPECT_EQ(journal_.playerDead, std::vector<bool>{true});
    EXPECT_EQ(journal_.reviveOffers, 0);
    player.ApplyDamage(10, false);  // the dead take no damage
    // Health is 0 although the player had taken no damage before the fall, so dying this way has
    // to empty it.
    EXPECT_FLOAT_EQ(player.Health(), 0);
}

TEST_F(CharacterTest, StatesSetTheAnimatorAndTheMovement) {
    struct Case {
        ECharState state;
        int animatorState, moveState;
        bool flying, moving;
    };
    // One fighter goes through these in order, each starting from the state before. Run, GiantRun
    // and Fly share animator state 0 and differ in moveState. The 2 and the flying flag come with
    // Fly and are expected to stay through the states after it.
    const Case cases[] = {
        {ECharState::Run, 0, 0, false, true},    {ECharState::GiantRun, 0, 1, false, true},
        {ECharState::Fly, 0, 2, true, true},     {ECharState::Jump, 4, 2, true, true},
        {ECharState::Combat, 1, 2, true, false}, {ECharState::Revive, 3, 2, true, false},
        {ECharState::Result, 2, 2, true, false},
    };
    Character& player = Player();
    // Started first, so that the stop expected from Combat on is the state's doing and not how the
    // fighter began.
    player.StartMoving();
    for (const Case& c : cases) {
        player.SetState(c.state);
        EXPECT_EQ(AnimatorOf(player).GetInteger("state"), c.animatorState) << int(c.state);
        EXPECT_EQ(AnimatorOf(player).GetInteger("moveState"), c.moveState) << int(c.state);
        EXPECT_EQ(player.Movement()->IsFlying, c.flying) << int(c.state);
        EXPECT_EQ(player.Movement()->IsMoving(), c.moving) << int(c.state);
    }
    EXPECT_TRUE(player.GetPawn()->isRootMotion());
}

// Looks that count what they are asked for, and may fail to load.
struct RecordingVisuals : CharVisualManager {
    bool failInitiate = false;
    int skins = 0;
    engine::Task<void> Initiate(ESkin, const std::vector<EElement>&, const std::vector<float>&,
                                const std::string&) override {
        // The task is already finished, so an initiation that waits for it needs no skin assets.
        if (!failInitiate) return engine::Task<void>::FromResult({});
        return engine::Task<void>::FromResult(engine::Error{"no skin"});
    }
    engine::Task<void> ReloadSkin(ESkin) override {
        ++skins;
        return engine::Task<void>::FromResult({});
    }
};

TEST_F(CharacterTest, NewSkinIsRefusedInTheResultPoseUnlessForced) {
    Character& player = Player();
    auto& visuals = player.gameObject().AddComponent<RecordingVisuals>();
    // Bound after the component is added, so that SetNewSkin reaches the recorder.
    player.charVisualManager.Bind(player.gameObject());
    player.SetState(ECharState::Result);
    std::ignore = player.SetNewSkin(ESkin::Shark, false);
    EXPECT_EQ(visuals.skins, 0);
    std::ignore = player.SetNewSkin(ESkin::Shark, true);
    player.SetState(ECharState::Combat);
    std::ignore = player.SetNewSkin(ESkin::Shark, false);
    // Two requests came through: the forced one in the result pose and the unforced one in combat.
    EXPECT_EQ(visuals.skins, 2);
}

TEST_F(CharacterTest, FailedLooksFailTheInitiationAndLeaveTheFighterDown) {
    FighterParts parts;
    parts.isUseRagdoll = false;
    parts.setup = AuthoredSetup();
    Character& boss = BuildFighter(world_, parts, "Boss");
    // The failing visuals must be in place before Initiate is called, so the boss is built here
    // and initiated by hand.
    boss.gameObject().AddComponent<RecordingVisuals>().failInitiate = true;
    boss.charVisualManager.Bind(boss.gameObject());
    auto initiated = boss.Initiate(ESkin::Brute, {}, {}, "");
    Step();
    ASSERT_TRUE(initiated.isFaulted());
    EXPECT_EQ(initiated.result().error(), "no skin");
    EXPECT_FALSE(boss.IsAlive());
    // A failed initiation leaves the setup's numbers untaken, so even the maximum health is still
    // 0.
    EXPECT_FLOAT_EQ(boss.MaxHealth(), 0);
}

}  // namespace
}  // namespace game::testing
