/*
 * Steps a physics world frame by frame and checks which enter, exit, touch and part calls reach
 * the listeners, how often and in what order. The journals of a test all write into one list held
 * by the fixture, so the comparison covers the whole history across objects, and a missing,
 * doubled or swapped call fails it. Zone tests with a runner carry it along x in small steps,
 * while the last two tests use a crate and a floor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collision_listener.h"
#include "engine/physics/trigger_listener.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<own object> enter|exit <other object>" for every call it hears.
class Journal final : public Component, public TriggerListener, public CollisionListener {
public:
    explicit Journal(std::vector<std::string>& lines) : lines_(lines) {}
    // Runs after the line is written, so a callback that destroys objects cannot lose the record
    // of the call that triggered it.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Write("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& c) override { Write("touch", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Write("part", *c.collider); }

private:
    void Write(const char* what, Collider& other) {
        // Reads the other object's name at the time of the call, so that object must still be
        // readable even when the call reports that it has left.
        lines_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>& lines_;
};

class TriggerTest : public PhysicsTest {
protected:
    std::vector<std::string> lines;

    // The world's teardown still tells survivors who left, but lines go before the world.
    void TearDown() override {
        for (Journal* journal : world.FindObjectsOfType<Journal>(true)) journal->SetEnabled(false);
    }

    Journal& Listen(GameObject& object) { return object.AddComponent<Journal>(lines); }
    // A kinematic box carried through the zone along x, one step per frame.
    Rigidbody& Runner() {
        physics.SetGravity(Vector3(0.0f));
        Rigidbody& runner = Body("runner", {-5.0f, 0.0f, 0.0f}, true);
        Listen(runner.gameObject());
        return runner;
    }
    void Run(Rigidbody& runner, float toX, int frames) {
        // Read once before the loop, because the runner's own position changes with every step and
        // would bend the interpolation if it were read again.
        const float fromX = runner.transform().position().x;
        for (int i = 1; i <= frames; ++i) {
            // Counts from 1 so that the last frame has t = 1 and lands on toX. From -5 to 5 in 100
            // frames this gives steps of 0.1; with zero frames the loop is skipped and nothing
            // moves.
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            runner.transform().SetPosition({fromX + (toX - fromX) * t, 0.0f, 0.0f});
            Frames(1);
        }
    }
};

TEST_F(TriggerTest, PassingThroughAZoneEntersAndExitsOnceEachOnBothSides) {
    Listen(Trigger("zone", {}, {2.0f, 2.0f, 2.0f}));
    Rigidbody& runner = Runner();
    Run(runner, 5.0f, 100);
    // The zone came first, so it hears first.
    EXPECT_THAT(lines, ElementsAre("zone enter runner", "runner enter zone", "zone exit runner",
                                   "runner exit zone"));
}

TEST_F(TriggerTest, DestroyingTheRunnerInsideTellsTheZoneItLeftOnce) {
    GameObject& zone = Trigger("zone", {}, {2.0f, 2.0f, 2.0f});
    Listen(zone);
    Rigidbody& runner = Runner();
    // Fifty frames from -5 to 0 keep the same 0.1 step as a full crossing but leave the runner
    // standing at the zone's centre.
    Run(runner, 0.0f, 50);
    world.Destroy(runner.gameObject());
    // Extra frames give a repeated exit time to show up. The runner's own journal goes away with
    // it, so the zone's line is the sole exit expected.
    Frames(20);
    EXPECT_THAT(lines, ElementsAre("zone enter runner", "runner enter zone", "zone exit runner"));
}

TEST_F(TriggerTest, AZoneDestroyedFromItsOwnEnterCallGivesOneExitAndNothingDangling) {
    GameObject& zone = Trigger("zone", {}, {2.0f, 2.0f, 2.0f});
    Journal& zoneJournal = Listen(zone);
    // Destroys the zone while enter calls are still being given out. The runner must still hear
    // its enter and later one exit that can name the zone, while the zone itself writes nothing
    // more.
    zoneJournal.onEnter = [&](Collider&) { world.Destroy(zone); };
    Rigidbody& runner = Runner();
    Run(runner, 5.0f, 100);
    EXPECT_THAT(lines, ElementsAre("zone enter runner", "runner enter zone", "runner exit zone"));
}

TEST_F(TriggerTest, SwitchingTheRunnersColliderOffAndOnInsideLeavesAndEntersAgain) {
    Listen(Trigger("zone", {}, {2.0f, 2.0f, 2.0f}));
    Rigidbody& runner = Runner();
    Run(runner, 0.0f, 50);
    auto* box = runner.gameObject().GetComponent<BoxCollider>();
    // Disabling the collider without moving the body must count as leaving, and enabling it again
    // as a fresh entry, so both sides hear enter twice.
    box->SetEnabled(false);
    Frames(3);
    box->SetEnabled(true);
    Frames(3);
    EXPECT_THAT(lines, ElementsAre("zone enter runner", "runner enter zone", "zone exit runner",
                                   "zone enter runner", "runner enter zone"));
}

TEST_F(TriggerTest, StaticCollidersInsideAZoneSetNothingOff) {
    Listen(Trigger("zone", {}, {2.0f, 2.0f, 2.0f}));
    // The post gets a collider but no Rigidbody here, and it overlaps the zone from the first
    // frame. The zone's journal would write a line if such a pair were reported.
    Object("post", {}).AddComponent<BoxCollider>();
    Frames(10);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(TriggerTest, SolidBodiesTouchAndPartOnce) {
    Floor();
    Rigidbody& crate = Body("crate", {0.0f, 2.0f, 0.0f});
    Listen(crate.gameObject());
    // Long enough to land and then rest, so a touch reported again on each resting frame would
    // lengthen the list.
    Frames(100);
    EXPECT_THAT(lines, ElementsAre("crate touch floor"));
    crate.SetVelocity({0.0f, 6.0f, 0.0f});
    // Short enough that the crate has not come back down, which would add a second touch line.
    Frames(10);
    EXPECT_THAT(lines, ElementsAre("crate touch floor", "crate part floor"));
}

TEST_F(TriggerTest, ACollisionTellsWhereAndHowHardTheBodiesMet) {
    Floor();
    Rigidbody& crate = Body("crate", {0.0f, 0.6f, 0.0f});
    struct Recorder final : Component, CollisionListener {
        // Holds copies, since the test reads them after the callback that supplied the reference
        // has returned.
        std::vector<Collision> seen;
        void OnCollisionEnter(const Collision& c) override { seen.push_back(c); }
    };
    auto& recorder = crate.gameObject().AddComponent<Recorder>();
    crate.SetVelocity({0.0f, -2.0f, 0.0f});
    Frames(5);
    // Must stop the test when nothing was recorded, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(recorder.seen.size(), 1u);
    const Collision& hit = recorder.seen.front();
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    // The crate falls at about -2 against a resting floor, so the velocity is the crate's as seen
    // from the floor. The opposite convention would make it positive.
    EXPECT_LT(hit.relativeVelocity.y, 0.0f);
}

}  // namespace
}  // namespace engine::testing
