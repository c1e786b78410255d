/*
 * Checks when triggers along the road are set off as the runner moves. Distance triggers are
 * recorded with the processor and compared with the runner by radius, while collider triggers are
 * found by a box swept over the way the runner covered in a frame. The usual order is to create
 * the triggers, step so that they register, start the game play, then move the runner and step
 * again.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/road/trigger.h"
#include "tests/game/road/road_fixture.h"

namespace game::testing {
namespace {

// A trigger that counts how often it is set off.
struct CountingTrigger : Trigger {
    void Apply() override { ++applied; }
    int applied = 0;
};

class TriggersTest : public RoadFixture {
protected:
    CountingTrigger& DistanceTrigger(const engine::Vector3& at, float reach = 1) {
        auto& object = world_->CreateObject("Trigger");
        object.transform().SetPosition(at);
        auto& trigger = object.AddComponent<CountingTrigger>();
        trigger.radius = reach;
        return trigger;
    }
    // A trigger found through a box collider 1 unit deep across the road.
    CountingTrigger& ColliderTrigger(float z) {
        auto& object = world_->CreateObject("Gate");
        // Half the box's height, so that it stands on the ground at y 0.
        object.transform().SetPosition({0, 0.5f, z});
        object.AddComponent<engine::BoxCollider>().SetSize({2, 1, 1});
        auto& trigger = object.AddComponent<CountingTrigger>();
        trigger.isHasCollider = true;
        return trigger;
    }
};

// The comparison is strict: with radii of 1 and 0.5, a distance of 1.5 misses and 1.49 hits. The
// sideways case lies sqrt(1 + 1), about 1.41, away.
TEST_F(TriggersTest, DistanceTriggersFireBelowTheSumOfTheRadiiOnTheGroundPlane) {
    struct Case {
        engine::Vector3 offset;  // of the runner from the trigger
        int applied;
        const char* what;
    };
    // Triggers of radius 1; the runner's radius is 0.5.
    const Case cases[] = {
        {{0, 0, -1.5f}, 0, "exactly at the sum of the radii"},
        {{0, 0, -1.49f}, 1, "slightly closer"},
        {{1.0f, 0, -1.0f}, 1, "sideways and behind within reach"},
        {{1.5f, 0, 0}, 0, "beside it at the sum"},
        {{0, 25.0f, 0}, 1, "far above it: heights do not count"},
    };
    std::vector<CountingTrigger*> triggers;
    for (int i = 0; i < std::ssize(cases); ++i) {
        // 40 units apart, so the runner is within reach of one trigger at a time.
        triggers.push_back(&DistanceTrigger({0, 0, 10.0f + 40.0f * i}));
    }
    Step();
    StartGamePlay();
    for (int i = 0; i < std::ssize(cases); ++i) {
        PlaceRunner(triggers[i]->transform().position() + cases[i].offset);
        Steps(2);
        EXPECT_EQ(triggers[i]->applied, cases[i].applied) << cases[i].what;
    }
}

TEST_F(TriggersTest, ARecordFiresOnceAndOnlyWhileProcessing) {
    CountingTrigger& trigger = DistanceTrigger({0, 0, 5});
    PlaceRunner({0, 0, 5});
    Steps(2);
    EXPECT_EQ(trigger.applied, 0) << "before the first tap";
    StartGamePlay();
    Steps(3);
    EXPECT_EQ(trigger.applied, 1) << "standing on it for frames";
    // Stands right under the runner, so nothing but its late registration keeps it from firing.
    CountingTrigger& late = DistanceTrigger({0, 0, 5});
    Steps(2);
    EXPECT_EQ(late.applied, 0) << "registered after processing started";
    GameEventManager::Instance().OnCombatStarted();
    CountingTrigger& another = DistanceTrigger({0, 0, 5});
    Step();
    StartGamePlay();
    // No frame runs between the start and the fight, so the trigger under the runner gets no
    // chance to fire.
    GameEventManager::Instance().OnCombatStarted();
    Steps(2);
    EXPECT_EQ(another.applied, 0) << "after the fight started";
    EXPECT_FALSE(processor_->IsProcessing());
}

TEST_F(TriggersTest, AFastRunnerStillHitsAColliderBetweenTwoFrames) {
    CountingTrigger& gate = ColliderTrigger(15);
    CountingTrigger& beyond = ColliderTrigger(60);
    PlaceRunner({0, 0, 0});
    // The frames spent at the origin give the sweep its starting point.
    Steps(2);
    StartGamePlay();
    PlaceRunner({0, 0, 30});
    Step();
    EXPECT_GE(gate.applied, 1);
    EXPECT_EQ(beyond.applied, 0);
    // The box is centred halfway between 0 and 30, and its z extent is the 30 units covered plus
    // 1.
    EXPECT_NEAR(processor_->BoxCenter().z, 15.0f, 1e-4f);
    EXPECT_NEAR(processor_->BoxExtents().z, 31.0f, 1e-4f);
}

TEST_F(TriggersTest, TheSweepSetsOffOnlyCollidersOnItsLayers) {
    // A mask with bit 3 set, whereas SetLayer takes the layer's number. Both gates lie on the
    // runner's way, so the layer alone decides.
    processor_->raycastLayer = 1u << 3;
    CountingTrigger& onLayer = ColliderTrigger(10);
    onLayer.gameObject().SetLayer(3);
    CountingTrigger& offLayer = ColliderTrigger(20);
    offLayer.gameObject().SetLayer(4);
    PlaceRunner({0, 0, 0});
    Steps(2);
    StartGamePlay();
    PlaceRunner({0, 0, 30});
    Step();
    EXPECT_GE(onLayer.applied, 1);
    EXPECT_EQ(offLayer.applied, 0);
}

TEST_F(TriggersTest, ColliderTriggersWorkInALevelWithoutDistanceTriggers) {
    CountingTrigger& gate = ColliderTrigger(3);
    PlaceRunner({0, 0, 0});
    Steps(2);
    // Collider triggers are not counted as registered, and an empty record list must not keep
    // processing from starting.
    ASSERT_EQ(processor_->RegisteredCount(), 0);
    StartGamePlay();
    PlaceRunner({0, 0, 3});
    Step();
    EXPECT_TRUE(processor_->IsProcessing());
    EXPECT_GE(gate.applied, 1);
}

TEST_F(TriggersTest, ADestroyedTriggerIsSkipped) {
    CountingTrigger& trigger = DistanceTrigger({0, 0, 5});
    CountingTrigger& kept = DistanceTrigger({0, 0, 5});
    Step();
    StartGamePlay();
    world_->Destroy(trigger.gameObject());
    // The destruction takes effect while the runner is still 5 units away, outside the reach of
    // 1.5.
    Step();
    PlaceRunner({0, 0, 5});
    Step();
    EXPECT_EQ(kept.applied, 1);
}

}  // namespace
}  // namespace game::testing
