/*
 * Plays whole fights between a player and a boss and checks how they end: who died, whether a
 * revive was offered, the states both are left in and the money paid. Meet sets up both fighters
 * from their numbers and, unless told otherwise, starts the fight. Tap and Seconds then move time
 * on, so a case is a timed script whose end depends on which blows fall inside it. The other tests
 * take one rule each: revive timing, damage, clip speed, combo order, and fighters that must not
 * strike.
 */
#include <optional>

#include "engine/anim/animator.h"
#include "game/character/pawn.h"
#include "tests/game/combat/combat_fixture.h"

namespace game::testing {
namespace {

using Numbers = CombatFixture::Numbers;

// One script and its expected end. In "KnockDown" the player has 5 health against blows of 10 and
// does nothing; the first blow, at about 1.55 s, falls inside the 2 s wait, so one revive is
// offered and nobody is counted dead yet.
struct FightCase {
    const char* name;
    Numbers player;
    Numbers boss;
    int taps;                          // 0.6 s apart
    float wait;                        // then this long
    std::optional<bool> reviveAnswer;  // then the revive screen's answer
    float waitAfterAnswer;
    // Counts of events, not flags: the win with six taps still expects 1 for enemyDead, so blows
    // after the boss's death must not report it again.
    int enemyDead, playerDead, reviveAvailable;
    ECharState playerState, bossState;
    bool bossAttacking;
};

class FightTest : public CombatFixture, public ::testing::WithParamInterface<FightCase> {};

TEST_P(FightTest, EndsAsThePathSays) {
    const FightCase& c = GetParam();
    Meet(c.player, c.boss);
    Tap(c.taps, 0.6f);
    Seconds(c.wait);
    // Asks whether there is an answer at all, not what it is: false is a real answer and has to be
    // sent, while an empty one leaves the revive unanswered.
    if (c.reviveAnswer) {
        GameEventManager::Instance().OnReviveClicked(*c.reviveAnswer);
        Seconds(c.waitAfterAnswer);
    }
    EXPECT_EQ(enemyDead_, c.enemyDead);
    EXPECT_EQ(playerDead_, c.playerDead);
    EXPECT_EQ(reviveAvailable_, c.reviveAvailable);
    EXPECT_EQ(player_->CurrentState(), c.playerState);
    EXPECT_EQ(boss_->CurrentState(), c.bossState);
    EXPECT_EQ(bossController_->IsAttacking(), c.bossAttacking);
    // Without a level sequence either outcome pays the fixed amount, replacing road money.
    if (c.enemyDead + c.reviveAvailable > 0) {
        // A knock-down is paid before the revive is answered, and a later death leaves the money
        // at 100 instead of adding to it.
        EXPECT_EQ(Money(), 100);
    }
}

// The boss's first blow lands about 1.55 s into the fight (1.3 s wait, then the clip's impact).
INSTANTIATE_TEST_SUITE_P(Paths, FightTest,
                         ::testing::Values(FightCase{"Win",
                                                     {100, 10},
                                                     {30, 1},
                                                     3,
                                                     0.5f,
                                                     {},
                                                     0,
                                                     1,
                                                     0,
                                                     0,
                                                     ECharState::Combat,
                                                     ECharState::Combat,
                                                     false},
                                           FightCase{"WinIgnoresLaterBlows",
                                                     {100, 10},
                                                     {30, 1},
                                                     6,
                                                     0.5f,
                                                     {},
                                                     0,
                                                     1,
                                                     0,
                                                     0,
                                                     ECharState::Combat,
                                                     ECharState::Combat,
                                                     false},
                                           FightCase{"KnockDown",
                                                     {5, 10},
                                                     {100, 10},
                                                     0,
                                                     2.0f,
                                                     {},
                                                     0,
                                                     0,
                                                     0,
                                                     1,
                                                     ECharState::Revive,
                                                     ECharState::Result,
                                                     false},
                                           FightCase{"KnockDownRevived",
                                                     {5, 10},
                                                     {100, 10},
                                                     0,
                                                     2.0f,
                                                     true,
                                                     0.5f,
                                                     0,
                                                     0,
                                                     1,
                                                     ECharState::Combat,
                                                     ECharState::Combat,
                                                     true},
                                           FightCase{"KnockDownDeclined",
                                                     {5, 10},
                                                     {100, 10},
                                                     0,
                                                     2.0f,
                                                     false,
                                                     0.5f,
                                                     0,
                                                     1,
                                                     1,
                                                     ECharState::Revive,
                                                     ECharState::Result,
                                                     false},
                                           FightCase{"RevivedThenBeaten",
                                                     {5, 10},
                                                     {100, 10},
                                                     0,
                                                     2.0f,
                                                     true,
                                                     2.0f,
                                                     0,
                                                     1,
                                                     1,
                                                     ECharState::Combat,
                                                     ECharState::Result,
                                                     false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The revive starts the boss's wait anew. Its blow needs about 1.55 s again, so the first 1.2 s
// pass without harm and the next 0.6 s, up to 1.8 s, bring it.
TEST_F(CombatFixture, RevivedBossStrikesAgainOnlyAfterItsInterval) {
    Meet({5, 10}, {100, 10});
    Seconds(2.0f);
    ASSERT_EQ(reviveAvailable_, 1);
    GameEventManager::Instance().OnReviveClicked(true);
    EXPECT_FLOAT_EQ(player_->Health(), 5);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(player_->Health(), 5) << "no blow within 1.3 s of the revive";
    Seconds(0.6f);
    // The blow after a revive kills, as no second revive is offered.
    EXPECT_EQ(playerDead_, 1);
}

struct DamageCase {
    float damage, adrenalin, multiplier, expectedLoss;
};

class DamageTest : public CombatFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTest, ABlowTakesTheDamageRaisedByAdrenalin) {
    const DamageCase& c = GetParam();
    Meet({100, c.damage, 0.4f, c.multiplier}, {100, 1});
    player_->SetAdrenalin(c.adrenalin);
    // The 0.6 s after the tap give the blow time to land before the health is read.
    Tap(1, 0.6f);
    EXPECT_FLOAT_EQ(boss_->Health(), 100 - c.expectedLoss);
}

// The expected losses follow damage * (1 + (multiplier - 1) * adrenalin): 10 * (1 + 2 * 0.5) = 20
// and 8 * (1 + 4 * 0.25) = 16. The last row would give 5 but expects 10, because a multiplier
// below 1 must not weaken a blow.
INSTANTIATE_TEST_SUITE_P(Numbers, DamageTest,
                         ::testing::Values(DamageCase{10, 0, 2, 10}, DamageCase{10, 1, 2, 20},
                                           DamageCase{10, 0.5f, 3, 20}, DamageCase{8, 0.25f, 5, 16},
                                           DamageCase{10, 1, 0.5f, 10}));

struct SpeedCase {
    float secondsApart, expectedClipSpeed;
};

class AttackSpeedTest : public CombatFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AttackSpeedTest, QuickBlowsPlayFasterUpToTheAttackSpeed) {
    Meet({100, 1, 0.4f}, {1000, 1});
    Tap(1, GetParam().secondsApart);
    // The time since the tap before this one sets the clip speed, and the parameter is read
    // without a step in between.
    player_->Attack(true);
    const engine::anim::Animator* animator = player_->GetPawn()->animator.get();
    EXPECT_NEAR(animator->GetFloat("attackSpeed"), GetParam().expectedClipSpeed, 0.03f);
}

// The clip speed is one over the gap in seconds, held between 1 and 1 / 0.4 = 2.5, where 0.4 is
// the player's third number. A gap of 0.5 s gives 2 and 0.8 s gives 1.25; 0.2 s would give 5 and
// is cut to 2.5; 1.5 s would give 0.67 and is raised to 1.
INSTANTIATE_TEST_SUITE_P(Taps, AttackSpeedTest,
                         ::testing::Values(SpeedCase{0.05f, 2.5f}, SpeedCase{0.2f, 2.5f},
                                           SpeedCase{0.5f, 2.0f}, SpeedCase{0.8f, 1.25f},
                                           SpeedCase{1.5f, 1.0f}));

TEST_F(CombatFixture, TheComboWalksTheFourAttackClipsInTurn) {
    Meet({100, 1}, {1000, 1});
    const engine::anim::Animator* animator = player_->GetPawn()->animator.get();
    // The fifth entry checks that the combo wraps round to the first clip.
    for (const char* clip : {"Attack_01", "Attack_02", "Attack_03", "Attack_04", "Attack_01"}) {
        player_->Attack(true);
        Step();
        EXPECT_EQ(animator->CurrentStateName(0), clip);
        Seconds(0.6f);
    }
}

TEST_F(CombatFixture, BlowsBeforeTheFightAreIgnored) {
    // The last argument keeps the fight from starting, so three taps that could take 30 from the
    // boss take nothing and do not count towards the combo.
    Meet({100, 10}, {100, 1}, false);
    Tap(3, 0.6f);
    EXPECT_FLOAT_EQ(boss_->Health(), 100);
    EXPECT_EQ(player_->GetComponent<CombatFighter>()->Combo(), 0);
}

TEST_F(CombatFixture, ABossWithoutAPlayerNeverStrikes) {
    Character& boss = MakeFighter({100, 10}, false, 0);
    auto& controller = boss.gameObject().AddComponent<EnemyController>();
    controller.Setup();
    Step();
    // The event reaches a boss that is set up but has no opponent; it must stay out of the combat
    // state and keep an empty target.
    GameEventManager::Instance().OnCombatStarted();
    // Three seconds are about twice what a first blow needs, so a boss able to strike would have
    // done so by then.
    Seconds(3);
    EXPECT_NE(boss.CurrentState(), ECharState::Combat);
    EXPECT_EQ(boss.GetComponent<CombatFighter>()->AttackTarget(), nullptr);
    EXPECT_EQ(boss.GetComponent<CombatFighter>()->Combo(), 0);
}

}  // namespace
}  // namespace game::testing
