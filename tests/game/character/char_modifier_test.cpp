/*
 * Checks how zones that slow the player attach to it, feed the movement's SpeedModifier and let go
 * again. The tests call OnTriggerEnter and OnTriggerExit themselves, then step the world so that
 * the fighter collects the zones' speeds. A one-off zone fades to zero by itself and stays spent,
 * while a constant one holds its full value until the player leaves and can then apply again.
 */
#include "tests/game/character/modifier_fixture.h"

namespace game::testing {
namespace {

using CharModifierTest = ModifierFixture;

TEST_F(CharModifierTest, AOneOffZoneTouchedASecondTimeDoesNothing) {
    engine::Collider& body = Body("Player");
    OneOffCharModifier& puddle = OneOff(4, 0.5f);
    puddle.OnTriggerEnter(body);
    EXPECT_EQ(player_->ModifierCount(), 1);
    EXPECT_FLOAT_EQ(puddle.Speed(), -4.0f);
    // 40 frames at 60 a second are about 0.67 s, longer than the 0.5 s reset time, so the fade has
    // ended.
    Steps(40);
    EXPECT_EQ(player_->ModifierCount(), 0) << "faded out and let go";
    EXPECT_FLOAT_EQ(puddle.Speed(), 0.0f);

    puddle.OnTriggerExit(body);
    puddle.OnTriggerEnter(body);
    Step();
    // The flag alone does not mean an effect: it reads true after the second contact, yet no
    // modifier and no speed come with it.
    EXPECT_TRUE(puddle.IsActivated());
    EXPECT_EQ(player_->ModifierCount(), 0);
    EXPECT_FLOAT_EQ(puddle.Speed(), 0.0f);
    EXPECT_FLOAT_EQ(player_->Movement()->SpeedModifier, 0.0f);
}

TEST_F(CharModifierTest, AConstantZoneLeftAndReenteredAppliesAgainWithHitAndEffect) {
    engine::Collider& body = Body("Player");
    ConstantCharModifier& mud = Constant(3, true);
    engine::anim::ParticleSystem& splash = *mud.applyParticles.get();
    for (int entry = 0; entry < 2; ++entry) {
        mud.OnTriggerEnter(body);
        EXPECT_TRUE(IsHitPlaying()) << "entry " << entry;
        EXPECT_TRUE(splash.isPlaying()) << "entry " << entry;
        EXPECT_EQ(splash.transform().parent(), VFXLayer::LayerTransform());
        Step();
        EXPECT_EQ(player_->ModifierCount(), 1);
        EXPECT_FLOAT_EQ(player_->Movement()->SpeedModifier, -3.0f);

        mud.OnTriggerExit(body);
        EXPECT_FALSE(mud.IsActivated());
        Step();
        EXPECT_EQ(player_->ModifierCount(), 0);
        EXPECT_FLOAT_EQ(player_->Movement()->SpeedModifier, 0.0f);
        // Both the particles and the hit must be over before the second entry, or its isPlaying
        // checks could pass on what the first one left.
        splash.Stop(true, engine::anim::ParticleStopBehavior::StopEmittingAndClear);
        UntilHitEnds();
        ASSERT_FALSE(IsHitPlaying());
    }
}

TEST_F(CharModifierTest, AOneOffFadesLinearlyFromItsFullReductionOverItsResetTime) {
    struct Case {
        int frames;  // after contact, at 60 frames a second
        float speed;
        int held;
    };
    // The fade runs at 4 / 2 = 2 units a second, so 30 frames give -4 + 2 * 0.5 = -3. The
    // 150-frame case lies past the 2 s and must stop at 0 without turning positive.
    for (const Case c : {Case{30, -3, 1}, Case{60, -2, 1}, Case{90, -1, 1}, Case{150, 0, 0}}) {
        OneOffCharModifier& puddle = OneOff(4, 2);
        puddle.OnTriggerEnter(Body("Player"));
        Steps(c.frames);
        EXPECT_NEAR(puddle.Speed(), c.speed, 1e-3f) << c.frames << " frames";
        EXPECT_EQ(player_->ModifierCount(), c.held) << c.frames << " frames";
        world_.Destroy(puddle.gameObject());
        Step();
    }
}

TEST_F(CharModifierTest, TheFighterCollectsTheValueReadBeforeTheFadeStep) {
    OneOffCharModifier& puddle = OneOff(4, 2);
    puddle.OnTriggerEnter(Body("Player"));
    Steps(60);
    // The sum holds the value of the frame before: one frame's fade (4 / 120) short of -2.
    EXPECT_NEAR(player_->Movement()->SpeedModifier, -2.0f - 4.0f / 120.0f, 1e-3f);
}

TEST_F(CharModifierTest, CollidersWithoutThePlayerTagTriggerNoZone) {
    ConstantCharModifier& mud = Constant(3);
    OneOffCharModifier& puddle = OneOff(4, 2);
    for (const std::string tag : {"", "Enemy", "Collectable"}) {
        engine::Collider& other = Body(tag);
        mud.OnTriggerEnter(other);
        puddle.OnTriggerEnter(other);
        EXPECT_FALSE(mud.IsActivated()) << "tag '" << tag << "'";
        EXPECT_FALSE(puddle.IsActivated()) << "tag '" << tag << "'";
    }
    Step();
    EXPECT_EQ(player_->ModifierCount(), 0);

    mud.OnTriggerEnter(Body("Player"));
    mud.OnTriggerExit(Body("Enemy"));
    EXPECT_TRUE(mud.IsActivated()) << "only the player leaving ends it";
    EXPECT_EQ(player_->ModifierCount(), 1);
}

}  // namespace
}  // namespace game::testing
