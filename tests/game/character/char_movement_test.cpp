/*
 * Drives a fighter's CharMovement along a road frame by frame and checks its speed, side steps,
 * falls, jumps and drives to a point. The road gives the path and the sideways limit, while
 * separate floors give the ground, so a fighter can be on the road with nothing under it. Drags go
 * in through Move before the Step that uses them. Tests that loop over cases destroy the fighter
 * and step once more, so the next case starts with a new one.
 */
#include <cmath>
#include <vector>

#include "engine/core/connection.h"
#include "tests/game/character/fighter_fixture.h"

namespace game::testing {
namespace {

class CharMovementTest : public FighterFixture {
protected:
    CharMovementTest() { MakeRoad(); }
    // Ground across the road up to z = 300; the road goes on to 400 over nothing.
    void Ground() { Floor(-5, 5, -10, 300); }
    CharMovement& Moving(Character& fighter) {
        CharMovement& movement = *fighter.Movement();
        movement.StartMoving(1);
        return movement;
    }
};

TEST_F(CharMovementTest, SpeedClimbsToTheTargetThenAlternatesByOneStepAroundIt) {
    Ground();
    CharMovement& movement = Moving(Runner());
    std::vector<float> speeds;
    for (int i = 0; i < 40; ++i) {
        Step();
        speeds.push_back(movement.CurrentSpeed());
    }
    // Speed grows by 12 units a second, so a frame adds 0.2 and the climb from 0 to 6 takes 30
    // frames. The checks from index 35 on therefore look only at what comes after the climb.
    const float step = 12.0f / 60.0f;
    EXPECT_NEAR(speeds[0], step, 1e-5f);
    for (size_t i = 35; i < speeds.size(); ++i) {
        // The speed does not settle on 6: a full step is added or taken in each of these frames,
        // which keeps it within 0.2 of the target.
        EXPECT_NEAR(std::abs(speeds[i] - speeds[i - 1]), step, 1e-4f);
        EXPECT_NEAR(speeds[i], 6.0f, step + 1e-4f);
    }
    EXPECT_FLOAT_EQ(std::get<0>(GameEventManager::Instance().PlayerSpeedUpdated.current()),
                    movement.CurrentSpeed());
}

TEST_F(CharMovementTest, DragKeepsWithinHalfTheWidthAndRightDragGoesRight) {
    Ground();
    struct Case {
        float dragPerFrame;
        int frames;
        float expectedSign;  // of the fighter's x: right of the road is +x
        bool atLimit;
    };
    // The small drags only show the direction, while half a unit a frame for 120 frames is enough
    // to press the fighter against the limit of 2.
    const Case cases[] = {{-0.02f, 20, 1, false},
                          {0.02f, 20, -1, false},
                          {-0.5f, 120, 1, true},
                          {0.5f, 120, -1, true}};
    for (const Case& c : cases) {
        Character& fighter = Runner();
        CharMovement& movement = Moving(fighter);
        for (int i = 0; i < c.frames; ++i) {
            movement.Move(c.dragPerFrame, 1);
            Step();
            // Checked in every frame, so an overshoot that is pulled back later still fails.
            ASSERT_LE(std::abs(movement.CurrentAxisPosition()), 2.0f + 1e-5f);
        }
        const float x = fighter.transform().position().x;
        EXPECT_GT(x * c.expectedSign, 0) << c.dragPerFrame;
        // The axis position has the sign of the drag, opposite to world x: a drag of -0.02 gives a
        // negative axis position and a positive x.
        EXPECT_GT(movement.CurrentAxisPosition() * c.dragPerFrame, 0) << c.dragPerFrame;
        if (c.atLimit) {
            EXPECT_NEAR(std::abs(x), 2.0f, 1e-4f) << c.dragPerFrame;
        }
        world_.Destroy(fighter.gameObject());
        Step();
    }
}

TEST_F(CharMovementTest, HeldStillFingerDecaysTheSmoothedRate) {
    Ground();
    CharMovement& movement = Moving(Runner());
    movement.Move(-0.05f, 1);
    Step();
    const float before = movement.CurrentAxis();
    movement.Move(0, 1);
    Step();
    // Without drag the rate loses 5 times its value a second, so one frame keeps 1 - 5 / 60, about
    // 0.917 of it.
    EXPECT_NEAR(movement.CurrentAxis(), before * (1 - 5.0f / 60.0f), 1e-5f);
}

TEST_F(CharMovementTest, SideStepOntoHigherGroundIsRefusedOntoLowerGroundFalls) {
    struct Case {
        float sideTop;  // the ground right of x = 0.5
        bool passes;
    };
    // Ground 0.5 higher acts as a wall: the fighter stays at x = 0.5 or less and at height 0.
    // Ground 1 lower lets it cross the edge and drop.
    for (const Case c : {Case{0.5f, false}, Case{-1.0f, true}}) {
        auto& side = Floor(0.5f, 5, -10, 400, c.sideTop);
        auto& floor = Floor(-5, 0.5f, -10, 400, 0);
        Character& fighter = Runner();
        CharMovement& movement = Moving(fighter);
        Step();
        bool fell = false;
        for (int i = 0; i < 40; ++i) {
            movement.Move(-0.1f, 1);
            Step();
            // The drop may be over before the 40 frames are, so being in the air is remembered
            // from whichever frame showed it.
            fell = fell || movement.IsInAir();
        }
        const float x = fighter.transform().position().x;
        EXPECT_EQ(x > 0.5f, c.passes) << c.sideTop;
        EXPECT_EQ(fell, c.passes) << c.sideTop;
        if (!c.passes) {
            EXPECT_NEAR(movement.CurrentPosY(), 0, 1e-3f);
        }
        world_.Destroy(fighter.gameObject());
        // The floors go too, because the next case lays its own over the same area.
        world_.Destroy(side.gameObject());
        world_.Destroy(floor.gameObject());
        Step();
    }
}

TEST_F(CharMovementTest, FallFromAStepDownFollowsDoubleGravity) {
    Floor(-5, 0.5f, -10, 400, 0);
    // The lower side is 20 down, so the fighter is still falling in the frame that is measured.
    Floor(0.5f, 5, -10, 400, -20);
    CharMovement& movement = Moving(Runner());
    Step();
    // The frame limit ends the loop if the edge at x = 0.5 is never crossed; the assertion after
    // it then fails.
    for (int i = 0; i < 200 && !movement.IsInAir(); ++i) {
        movement.Move(-0.2f, 1);
        Step();
    }
    movement.Move(0, 1);
    ASSERT_TRUE(movement.IsInAir());
    const float v0 = movement.CurrentVelocityY();
    Step();
    // Only the change over one frame is compared, 19.96 / 60 or about 0.333 downwards, so the
    // speed already gained does not matter.
    EXPECT_NEAR(movement.CurrentVelocityY() - v0, -19.96f / 60.0f, 1e-4f);
}

TEST_F(CharMovementTest, JumpWhileJumpingIsIgnoredAndLandingRestoresTheSpeeds) {
    Ground();
    Character& fighter = Runner();
    CharMovement& movement = Moving(fighter);
    Steps(60);
    // Read before the jump, which puts its own 12 in place of this maximum until the landing.
    const float maxSpeed = movement.MaxSpeed();
    movement.Jump(6, 12);
    // The first jump is still on, so neither this 20 nor this 30 may show in the checks below.
    movement.Jump(20, 30);
    EXPECT_FLOAT_EQ(movement.CurrentVelocityY(), 6);
    EXPECT_FLOAT_EQ(movement.MaxSpeed(), 12);
    EXPECT_EQ(fighter.CurrentState(), ECharState::Jump);
    float peak = 0;
    int frames = 0;
    while (movement.IsJumping() && frames++ < 200) {
        Step();
        peak = std::max(peak, movement.CurrentPosY());
    }
    EXPECT_FALSE(movement.IsJumping());
    // A throw at speed v rises v * v / (2 * g), here 36 / 39.92 or about 0.90. The tolerance
    // covers the error of moving in whole frames.
    EXPECT_NEAR(peak, 6.0f * 6.0f / (2 * 19.96f), 0.15f);
    EXPECT_FLOAT_EQ(movement.MaxSpeed(), maxSpeed);
    // No step follows the landing, so the speed must be back in that same frame and not brake down
    // over later ones.
    EXPECT_FLOAT_EQ(movement.CurrentSpeed(), maxSpeed);
    EXPECT_EQ(fighter.CurrentState(), ECharState::Run);
}

TEST_F(CharMovementTest, OverAGapAFlyerKeepsTheRoadHeightAndARunnerDies) {
    Ground();
    struct Case {
        bool flying;
        bool dies;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        Character& fighter = Runner();
        fighter.SetState(c.flying ? ECharState::Fly : ECharState::Run);
        CharMovement& movement = Moving(fighter);
        int over = 0;
        int died = 0;
        struct Counter {
            int* count;
            void Hit() { ++*count; }
        } overCounter{&over};
        // The counter is declared before the connection that points to it, so it is destroyed
        // after it.
        const engine::Connection overConnection =
            movement.OnOverThePrecipice.Subscribe<&Counter::Hit>(&overCounter);
        struct Deaths {
            int* count;
            void Died(bool) { ++*count; }
        } deathCounter{&died};
        const engine::Connection deathConnection =
            fighter.OnCharacterDied.Subscribe<&Deaths::Died>(&deathCounter);
        movement.SetPosition(350);  // past the ground's far end
        Steps(3);
        // How many frames report the gap is left open, but the death must be reported exactly
        // once.
        EXPECT_EQ(over > 0, c.dies);
        EXPECT_EQ(died, c.dies ? 1 : 0);
        EXPECT_EQ(fighter.IsAlive(), !c.dies);
        if (c.flying) {
            EXPECT_FLOAT_EQ(movement.CurrentPosY(), 0);
        }
        world_.Destroy(fighter.gameObject());
        Step();
    }
}

TEST_F(CharMovementTest, DrivesToAPointAheadOrBehindAndStopsExactlyThere) {
    Ground();
    // The start at 10 lies between the two targets, so 4 can only be reached by going back.
    for (const float target : {30.0f, 4.0f}) {
        Character& fighter = Runner();
        CharMovement& movement = Moving(fighter);
        movement.SetPosition(10);
        // A sideways drag takes the fighter off the middle first; the drive has to end within 0.3
        // of it.
        movement.Move(-0.3f, 1);
        Step();
        int arrived = 0;
        movement.MoveToPoint(target, 0, [&] { ++arrived; });
        // Stops in the frame the callback runs, so the distance checked below is the one at
        // arrival.
        for (int i = 0; i < 1200 && arrived == 0; ++i) Step();
        EXPECT_EQ(arrived, 1) << target;
        EXPECT_FLOAT_EQ(movement.DistanceTraveled(), target);
        EXPECT_FALSE(movement.IsMovingToPoint());
        EXPECT_LT(std::abs(movement.CurrentAxisPosition()), 0.3f) << target;
        world_.Destroy(fighter.gameObject());
        Step();
    }
}

TEST_F(CharMovementTest, ADriveArrivesInTheStepThatFindsTheFighterOnItsTarget) {
    Ground();
    Character& fighter = Runner();
    CharMovement& movement = Moving(fighter);
    int arrived = 0;
    movement.MoveToPoint(40, 0, [&] { ++arrived; });
    // The drive began away from its target, so it could not finish inside MoveToPoint and needs
    // the one Step that follows.
    movement.SetPosition(40);
    Step();
    EXPECT_EQ(arrived, 1) << "not waiting for a step past it, which may never come";
    EXPECT_FALSE(movement.IsMovingToPoint());
}

TEST_F(CharMovementTest, DriveToWhereTheFighterStandsArrivesAtOnce) {
    CharMovement& movement = *Runner().Movement();
    int arrived = 0;
    // Nothing is stepped here, so the callback has to run inside this call.
    movement.MoveToPoint(movement.DistanceTraveled(), 0, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(movement.IsMovingToPoint());
}

TEST_F(CharMovementTest, ZeroFrameTimeKeepsEveryNumberFinite) {
    Ground();
    Character& fighter = Runner();
    CharMovement& movement = Moving(fighter);
    movement.Move(-0.1f, 1);
    // A drag divided by a frame time of 0 would be infinite or not a number, and a smoothed value
    // never recovers from that. The normal step at the end would carry it into the position.
    Step(0);
    movement.Move(-0.1f, 1);
    Step(0);
    Step();
    const engine::Vector3 p = fighter.transform().position();
    for (const float value : {p.x, p.y, p.z, movement.CurrentAxis(), movement.CurrentAxisPosition(),
                              movement.DistanceTraveled()}) {
        EXPECT_TRUE(std::isfinite(value));
    }
    // The drag must not be lost either: being negative, it still leads to the right.
    EXPECT_GT(p.x, 0);
}

}  // namespace
}  // namespace game::testing
