/*
 * Checks asynchronous template loading and instancing against a real world and the valid test
 * data. A request returns an unfinished task and stepping the world moves it on, so the tests step
 * frame by frame until it is done and then read a value or an error from its result. The loader,
 * set to a latency of three frames, counts references for a template: loads and live instances add
 * to the count, and at zero ReleaseUnusedAssets can drop the template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/addressables.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "test_types.h"
#include "tests/support/frame.h"

namespace {

using engine::GameObject;
using engine::ObjectHandle;
using engine::assets::TemplateRef;
using testing::HasSubstr;

const TemplateRef kRig{"templates/rig"};

class AddressablesTest : public testing::Test {
protected:
    // The body runs after the members below are built, so the types are known to the database
    // before a test loads its first file.
    AddressablesTest() { assets_test::RegisterTestTypes(database); }

    // Steps until the task is done; returns the frames it took.
    template <class T>
    int FramesUntilDone(const engine::Task<T>& task, int limit = 10) {
        int frames = 0;
        // The limit ends the wait for a task that does not finish, so a hang shows up as a failed
        // check and not as an endless loop.
        while (!task.isDone() && frames < limit) {
            world.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    // Runs the task to its end and hands back the live instance. It uses EXPECT because the ASSERT
    // macros return void and cannot stand in a function that returns a reference.
    GameObject& MakeInstance(engine::Transform* parent = nullptr) {
        auto made = addressables.InstantiateAsync(kRig, parent);
        FramesUntilDone(made);
        EXPECT_TRUE(made.result().ok()) << made.result().error();
        return *made.result().value();
    }

    // The loader is given the world and the database, so both are declared before it and outlive
    // it when the members are destroyed in reverse order.
    engine::World world;
    engine::assets::AssetDatabase database{{assets_test::DataRoot("valid")}};
    engine::assets::Addressables addressables{world, database, {.latencyFrames = 3}};
};

TEST_F(AddressablesTest, CompletesAfterTheConfiguredFrames) {
    for (int latency : {1, 3}) {
        engine::assets::Addressables loader(world, database, {.latencyFrames = latency});
        auto load = loader.LoadAsync(kRig);
        // Even a latency of one frame leaves the task unfinished right after the call.
        EXPECT_FALSE(load.isDone());
        EXPECT_EQ(FramesUntilDone(load.task()), latency);
        ASSERT_TRUE(load.task().result().ok());
        EXPECT_EQ(load.task().result().value()->root().name, "Rig");
    }
}

// The second request comes one frame into a three-frame read and joins it, so it waits 3 - 1 = 2
// frames. Both results are the same pointer, yet each request holds a reference of its own.
TEST_F(AddressablesTest, LoadsInFlightShareOneRead) {
    auto first = addressables.LoadAsync(kRig);
    world.Step(kFrame);
    auto second = addressables.LoadAsync(kRig);
    EXPECT_EQ(FramesUntilDone(second.task()), 2);  // the first load's remaining frames
    EXPECT_TRUE(first.isDone());
    EXPECT_EQ(first.task().result().value(), second.task().result().value());
    EXPECT_EQ(addressables.ReferenceCount(kRig), 2);
}

TEST_F(AddressablesTest, InstancesKeepParentRelativePlacement) {
    GameObject& parent = world.CreateObject("Parent");
    parent.transform().SetPosition({0, 0, 10});
    GameObject& rig = MakeInstance(&parent.transform());
    EXPECT_EQ(rig.transform().parent(), &parent.transform());
    EXPECT_EQ(rig.transform().localPosition(), engine::Vector3(1, 2, 3));
    // The parent's z of 10 plus the template's local z of 3 gives 13.
    EXPECT_EQ(rig.transform().position(), engine::Vector3(1, 2, 13));
    EXPECT_EQ(
        rig.transform().Find("Hand")->gameObject().GetComponent<assets_test::Spinner>()->speed,
        2.5f);
}

// A pick-up made where it stands: nothing of it, awake or in the physics, was ever anywhere else.
TEST_F(AddressablesTest, AnInstanceGivenAPlacementStandsThereBeforeItWakes) {
    GameObject& parent = world.CreateObject("Parent");
    parent.transform().SetPosition({0, 0, 10});
    const engine::Quaternion turned = engine::math::Euler(0, 180, 0);
    // The placement is in world space: with the parent at z 10, the rig still stands at z 40, not
    // 50.
    auto made = addressables.InstantiateAsync(kRig, &parent.transform(), {{{5, 0, 40}, turned}});
    FramesUntilDone(made);
    ASSERT_TRUE(made.result().ok()) << made.result().error();
    const engine::Transform& rig = made.result().value()->transform();
    EXPECT_EQ(rig.parent(), &parent.transform());
    EXPECT_NEAR(glm::distance(rig.position(), engine::Vector3(5, 0, 40)), 0.0f, 1e-4f);
    // A quaternion and its negative describe the same turn, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(rig.rotation(), turned)), 1.0f, 1e-5f);
    EXPECT_EQ(rig.localScale(), engine::Vector3(2, 2, 2));  // the template's own
    // The hand one unit up, at the rig's scale of two, where it stood when it woke.
    const auto* hand = rig.Find("Hand")->gameObject().GetComponent<assets_test::Spinner>();
    EXPECT_NEAR(glm::distance(hand->positionAtAwake, engine::Vector3(5, 2, 40)), 0.0f, 1e-4f);
}

TEST_F(AddressablesTest, CountsLoadsAndInstancesUntilTheLastIsReleased) {
    auto load = addressables.LoadAsync(kRig);
    FramesUntilDone(load.task());
    std::vector<GameObject*> instances{&MakeInstance(), &MakeInstance(), &MakeInstance()};
    // One load and three instances make four.
    EXPECT_EQ(addressables.ReferenceCount(kRig), 4);
    addressables.Release(load);
    EXPECT_FALSE(load.isValid());
    for (int remaining = 2; remaining >= 0; --remaining) {
        EXPECT_TRUE(addressables.ReleaseInstance(*instances[static_cast<size_t>(remaining)]));
        // The count drops as soon as the instance is released, before the world takes its next
        // step.
        EXPECT_EQ(addressables.ReferenceCount(kRig), remaining);
        world.Step(kFrame);
        // The count runs 2, 1, 0, and the sweep frees something on the last pass alone; until then
        // a remaining instance keeps the template loaded.
        EXPECT_EQ(addressables.ReleaseUnusedAssets() > 0, remaining == 0);
        EXPECT_EQ(addressables.IsLoaded(kRig), remaining > 0);
    }
}

TEST_F(AddressablesTest, InstancesDestroyedElsewhereStopCounting) {
    GameObject& rig = MakeInstance();
    EXPECT_EQ(addressables.ReferenceCount(kRig), 1);
    // Destroyed through the world and not through ReleaseInstance, the rig must still come off the
    // count, which is checked after one step.
    world.Destroy(rig);
    world.Step(kFrame);
    EXPECT_EQ(addressables.ReferenceCount(kRig), 0);
    EXPECT_GT(addressables.ReleaseUnusedAssets(), 0);
    EXPECT_FALSE(addressables.IsLoaded(kRig));
}

TEST_F(AddressablesTest, RefusesToReleaseForeignObjects) {
    GameObject& other = world.CreateObject("Other");
    EXPECT_FALSE(addressables.ReleaseInstance(other));
    // A step gives a destroy queued by mistake the time to show itself.
    world.Step(kFrame);
    EXPECT_FALSE(other.isDestroying());
}

TEST_F(AddressablesTest, FailuresCompleteLaterWithAReason) {
    struct Case {
        TemplateRef reference;
        const char* reason;
    };
    GameObject& parent = world.CreateObject("Parent");
    for (const Case& c : {Case{{""}, "the template reference is unset"},
                          Case{{"templates/none"}, "templates/none.json: no such asset file"},
                          Case{{"levels/level_01"}, "is a LevelSetup, expected a Template"}}) {
        auto load = addressables.LoadAsync(c.reference);
        auto made = addressables.InstantiateAsync(c.reference, &parent.transform());
        EXPECT_FALSE(load.isDone());
        // Even a bad reference takes at least one frame to fail. The load was requested first, so
        // waiting for the instance finishes both.
        EXPECT_GT(FramesUntilDone(made), 0);
        ASSERT_TRUE(load.isDone());
        EXPECT_THAT(load.task().result().error(), HasSubstr(c.reason));
        EXPECT_THAT(made.result().error(), HasSubstr(c.reason));
        EXPECT_EQ(parent.transform().childCount(), 0);
        // A failed load is released like a good one, while the failed instance leaves nothing on
        // the count to give back.
        addressables.Release(load);
        EXPECT_EQ(addressables.ReferenceCount(c.reference), 0);
    }
}

TEST_F(AddressablesTest, FailsWhenTheParentGoesFirst) {
    GameObject& parent = world.CreateObject("Parent");
    auto made = addressables.InstantiateAsync(kRig, &parent.transform());
    // The parent goes while the load is still in flight, so the instance has nothing to hang from;
    // the task fails and returns its reference.
    world.Destroy(parent);
    FramesUntilDone(made);
    EXPECT_THAT(made.result().error(), HasSubstr("was destroyed before the instance was made"));
    EXPECT_EQ(addressables.ReferenceCount(kRig), 0);
}

}  // namespace
