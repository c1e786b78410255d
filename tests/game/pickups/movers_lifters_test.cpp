/*
 * Checks how obstacles travel along the road and how pickups answer a contact, on top of the
 * world, runner and stepping helpers inherited from RoadFixture. The mover tests create an object
 * with a movement component, step the world and read back distance, speed or active state. The
 * lifter tests leave physics out and hand tagged colliders straight to OnTriggerEnter, so several
 * contacts can fall within one frame.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/obstacles/barrel.h"
#include "game/obstacles/movement_obstacle.h"
#include "game/obstacles/movement_trigger.h"
#include "game/persistence/player_data.h"
#include "game/pickups/adrenalin_lifter.h"
#include "game/pickups/money_lifter.h"
#include "game/road/path_object_placer.h"
#include "tests/game/road/road_fixture.h"

namespace game::testing {
namespace {

class MoversTest : public RoadFixture {
protected:
    // The start distance is not passed on: the tests expect it to follow from the z position,
    // which is set before the component is added.
    template <class Movement = MovementLinear>
    Movement& Mover(float z, float speed) {
        auto& object = world_->CreateObject("Mover");
        object.transform().SetPosition({0, 0, z});
        auto& movement = object.AddComponent<Movement>();
        movement.speed = speed;
        return movement;
    }
};

TEST_F(MoversTest, AMovingObstacleWaitsForTheRunnerWithinItsDistance) {
    struct Case {
        float runnerBehind;
        bool moves;
    };
    // The three runners stand at z 88, 91 and 103 with the mover at 100, so the waiting distance
    // is pinned between 9 and 12, and a runner who is already past still sets it moving.
    for (const Case c : {Case{12, false}, Case{9, true}, Case{-3, true}}) {
        MovementObstacle& mover = Mover<MovementObstacle>(100, -4);
        PlaceRunner({0, 0, 100 - c.runnerBehind});
        Steps(30);
        // The margin of 0.1 below the start keeps rounding from counting as motion.
        EXPECT_EQ(mover.Distance() < 99.9f, c.moves) << "runner behind by " << c.runnerBehind;
        world_->Destroy(mover.gameObject());
    }
}

TEST_F(MoversTest, BackwardsMotionStopsAtTheStartOfTheRoad) {
    MovementLinear& mover = Mover(1, -10);
    // At speed -10 the start is reached after 0.1 s, and without a stop the other 0.4 s would
    // carry the mover to -4.
    Run(0.5f);
    EXPECT_FLOAT_EQ(mover.Distance(), 0.0f);
    EXPECT_NEAR(mover.transform().position().z, 0.0f, 1e-4f);
}

TEST_F(MoversTest, AnObstacleMovesAfterItsDelayOrOnlyOnceItsTriggerIsPassed) {
    auto setup = std::make_shared<BarrelSetup>();
    setup->obstacle = EObstacle::Barrel;
    // The movers below are created with speed 0, so a later reading of -6 shows that the setup's
    // speed was applied.
    setup->speed = -6;
    setup->delay = 0.5f;
    Library({setup});
    auto obstacle = [&](float z) -> Barrel& {
        MovementLinear& mover = Mover(z, 0);
        auto& barrel = mover.gameObject().AddComponent<Barrel>();
        barrel.obstacleType = EObstacle::Barrel;
        return barrel;
    };
    Barrel& started = obstacle(150);
    Barrel& waiting = obstacle(250);
    auto& marker = world_->CreateObject("Start here");
    marker.AddComponent<PathObjectPlacer>().distance = 200;
    auto& trigger = marker.AddComponent<MovementTrigger>();
    trigger.SetObstacle(&waiting);
    Step();
    started.StartMoving();
    // 0.4 s lies inside the 0.5 s delay, and the next 0.2 s brings the total to 0.6 s, just past
    // it.
    Run(0.4f);
    EXPECT_FLOAT_EQ(started.Movement()->speed, 0.0f) << "still in its delay";
    Run(0.2f);
    EXPECT_FLOAT_EQ(started.Movement()->speed, -6.0f);
    EXPECT_FLOAT_EQ(waiting.Movement()->speed, 0.0f) << "its trigger is not passed";
    StartGamePlay();
    PlaceRunner({0, 0, 200});
    // The delay applies after the trigger too, so the run again has to be longer than 0.5 s.
    Run(0.6f);
    EXPECT_FLOAT_EQ(waiting.Movement()->speed, -6.0f);
    // From 250 back to the trigger at 200 takes 50 / 6, about 8.3 s, so 9 s is enough to arrive.
    Run(9);
    EXPECT_FALSE(waiting.gameObject().activeSelf()) << "vanishes on reaching its trigger";
}

class LiftersTest : public RoadFixture {
protected:
    // The tag sits on the root and the collider on its child, so a lifter recognises the player
    // only by looking beyond the collider's own object.
    engine::Collider& Body(const char* tag) {
        auto& fighter = world_->CreateObject("Fighter");
        fighter.SetTag(tag);
        auto& part = world_->CreateObject("Spine", &fighter.transform());
        return part.AddComponent<engine::BoxCollider>();
    }
};

TEST_F(LiftersTest, OnlyThePlayerSetsALifterOffAndOnlyOnce) {
    engine::Collider& player = Body("Player");
    engine::Collider& enemy = Body("Enemy");
    auto& money = world_->CreateObject("Money").AddComponent<MoneyLifter>();
    money.amountReceived = 25;
    auto& boost = world_->CreateObject("Boost").AddComponent<AdrenalinLifter>();
    boost.isMakeCharacterHit = true;
    auto& pending = PlayerData::Instance().moneyAmountReceived;
    // Starting from 10 tells adding from overwriting: one payment gives 10 + 25 = 35, while three
    // would give 85.
    pending.SetValue(10);

    money.OnTriggerEnter(enemy);
    boost.OnTriggerEnter(enemy);
    EXPECT_EQ(pending.Value(), 10);
    EXPECT_EQ(runner_->hits, 0);
    EXPECT_TRUE(boost.gameObject().activeSelf());

    // No step runs between these contacts, so the money object still exists for the second and
    // third, and the lifter itself has to refuse them.
    for (int contact = 0; contact < 3; ++contact) {
        money.OnTriggerEnter(player);
        boost.OnTriggerEnter(player);
    }
    EXPECT_EQ(pending.Value(), 35) << "paid once, though the destroy waits for the frame's end";
    EXPECT_EQ(runner_->hits, 1);
    EXPECT_FALSE(boost.gameObject().activeSelf());
    Step();
    EXPECT_EQ(world_->FindObjectOfType<MoneyLifter>(true), nullptr);
}

}  // namespace
}  // namespace game::testing
