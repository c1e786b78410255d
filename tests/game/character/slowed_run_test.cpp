/*
 * Runs the player at full speed into a zone that lowers its base speed, then out again, and
 * watches speed and distance frame by frame. The same player serves each case, so a case ends by
 * leaving the zone, regaining full speed and destroying the zone.
 */
#include <algorithm>

#include "tests/game/character/modifier_fixture.h"

namespace game::testing {
namespace {

using SlowedRunTest = ModifierFixture;

TEST_F(SlowedRunTest, AZoneSlowsTheRunnerDownToAStandstillButNeverTurnsItRound) {
    struct Case {
        float reduceBaseSpeed;
        float slowed;  // the authored run speed is 6
    };
    const float step = 12.0f / 60.0f;  // one frame of the authored acceleration
    // A cut of 2 leaves 6 - 2 = 4; a cut of 50 would give -44, but the speed stops at 0.
    for (const Case c : {Case{2, 4}, Case{6, 0}, Case{50, 0}}) {
        CharMovement& movement = *player_->Movement();
        movement.SetPosition(10);
        movement.StartMoving(1);
        Steps(60);
        ASSERT_NEAR(movement.CurrentSpeed(), 6.0f, step + 1e-4f);
        ConstantCharModifier& mud = Constant(c.reduceBaseSpeed);
        mud.OnTriggerEnter(Body("Player"));
        // Braking from 6 to 0 at 0.2 a frame takes 30 frames, so the speed has settled before it
        // is measured.
        Steps(60);
        float lowest = movement.CurrentSpeed();
        float distance = movement.DistanceTraveled();
        float lostGround = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            lowest = std::min(lowest, movement.CurrentSpeed());
            lostGround = std::max(lostGround, distance - movement.DistanceTraveled());
            distance = movement.DistanceTraveled();
            EXPECT_NEAR(movement.CurrentSpeed(), c.slowed, step + 1e-4f) << c.reduceBaseSpeed;
        }
        // At a standstill the speed step still alternates by one step around it.
        EXPECT_GE(lowest, -step - 1e-4f) << c.reduceBaseSpeed;
        // A speed of -0.2 held for one frame of 1/60 s loses about 0.0033 of ground.
        EXPECT_LE(lostGround, step / 60.0f + 1e-5f) << c.reduceBaseSpeed;

        mud.OnTriggerExit(Body("Player"));
        Steps(60);
        EXPECT_NEAR(movement.CurrentSpeed(), 6.0f, step + 1e-4f) << "back to full speed";
        world_.Destroy(mud.gameObject());
    }
}

}  // namespace
}  // namespace game::testing
