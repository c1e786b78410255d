/*
 * Checks that destruction is deferred: Destroy only marks an object or component, and the removal
 * with its OnDisable and OnDestroy calls comes at the end of the frame, during Step. Until then
 * handles still answer, though searches already skip what is marked. The probes write their
 * callbacks to the fixture's journal, and TakeJournal empties it, so tests call it after the setup
 * to leave just the lines they care about.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSubsetOf;

using DestroyTest = WorldTest;

// The victim is marked in Update and read again in LateUpdate of the same frame. Both it and its
// child must still give their names there, and both handles must be null once Step returns.
TEST_F(DestroyTest, DestroyedObjectAnswersUntilTheEndOfTheFrame) {
    GameObject& victim = Object("victim");
    GameObject& child = Object("child", &victim);
    AddProbe(victim, "victim");
    AddProbe(child, "child");
    const ObjectHandle victimHandle = victim.handle();
    const ObjectHandle childHandle = child.handle();
    Probe& killer = AddProbe(Object("killer"), "killer");
    std::vector<std::string> seenDuringFrame;
    killer.On(Phase::Update, [&](Probe&) {
        world.Destroy(victim);
        seenDuringFrame.push_back(victimHandle ? victimHandle->name() : "gone");
    });
    killer.On(Phase::LateUpdate, [&](Probe&) {
        seenDuringFrame.push_back(victimHandle ? victimHandle->name() : "gone");
        seenDuringFrame.push_back(childHandle ? childHandle->name() : "gone");
    });
    Step();
    TakeJournal();
    // The handler refers to victim, which no longer exists after the Step, so it must not run
    // again.
    killer.On(Phase::Update, {});

    EXPECT_THAT(seenDuringFrame, ElementsAre("victim", "victim", "child"));
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(childHandle);
    // The killer's own probe is the one that remains.
    EXPECT_EQ(world.componentCount(), 1);
}

TEST_F(DestroyTest, DestructionDisablesThenDestroysTheObjectAndItsChildren) {
    GameObject& root = Object("root");
    GameObject& child = Object("child", &root);
    GameObject& grandchild = Object("grandchild", &child);
    AddProbe(root, "root");
    AddProbe(child, "child");
    AddProbe(grandchild, "grandchild");
    GameObject& bystander = Object("bystander");
    Step();
    TakeJournal();

    world.Destroy(root);
    EXPECT_TRUE(root.isDestroying());
    EXPECT_TRUE(grandchild.isDestroying());  // goes with its parents
    EXPECT_FALSE(bystander.isDestroying());
    // All three probes belong to the marked tree and the bystander has none, so the search comes
    // back empty before the frame has run.
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), nullptr);
    EXPECT_THAT(journal, ::testing::IsEmpty());  // nothing happens before the frame ends
    Step();
    // Kept in a variable because the iterators found below must point into one and the same list.
    const std::vector<std::string> ends = TakeJournal();
    // Checks the order within one component only; the order between parents and children is left
    // open.
    for (const char* label : {"root", "child", "grandchild"}) {
        SCOPED_TRACE(label);
        const auto disabled =
            std::find(ends.begin(), ends.end(), std::string(label) + ".OnDisable");
        const auto destroyed =
            std::find(ends.begin(), ends.end(), std::string(label) + ".OnDestroy");
        // Both entries must be found before their positions are compared, as a missing one would
        // be the end iterator.
        ASSERT_NE(disabled, ends.end());
        ASSERT_NE(destroyed, ends.end());
        EXPECT_LT(disabled, destroyed);
    }
    EXPECT_EQ(world.persistentScene().rootObjects(), std::vector<GameObject*>{&bystander});
    EXPECT_EQ(world.componentCount(), 0);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObjectAndCompanions) {
    GameObject& object = Object("a");
    Probe& doomed = AddProbe(object, "doomed");
    Probe& kept = AddProbe(object, "kept");
    const Handle<Probe> doomedHandle(doomed);
    Step();
    TakeJournal();

    world.Destroy(doomed);
    EXPECT_EQ(object.GetComponent<Probe>(), &kept);  // a dying component is not found
    Step();
    // A component marked before the frame gets no Update in it, while its companion runs as usual.
    // Its OnDisable and OnDestroy follow after LateUpdate.
    EXPECT_THAT(TakeJournal(), ElementsAre("kept.Update", "kept.LateUpdate", "doomed.OnDisable",
                                           "doomed.OnDestroy"));
    EXPECT_FALSE(doomedHandle);
    EXPECT_EQ(object.components().size(), 1u);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("kept.Update", "kept.LateUpdate"));
}

// Destroying itself in Update costs the component its LateUpdate in that frame, but OnDisable and
// OnDestroy still run before Step returns.
TEST_F(DestroyTest, ComponentThatDestroysItselfInUpdateEndsThatFrame) {
    GameObject& object = Object("a");
    AddProbe(object, "self").On(Phase::Update, [&](Probe& self) { world.Destroy(self); });
    // Drops the Awake and OnEnable lines written when the probe was added.
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("self.Start", "self.Update", "self.OnDisable", "self.OnDestroy"));
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    Step();
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());
}

// The end-of-frame removal has to pick up objects that are marked while it is running. If it
// worked from a fixed list, second would survive until the next Step.
TEST_F(DestroyTest, DestroyCalledFromOnDestroyCompletesInTheSameFrame) {
    GameObject& first = Object("first");
    GameObject& second = Object("second");
    AddProbe(second, "second");
    AddProbe(first, "first").On(Phase::OnDestroy, [&](Probe&) { world.Destroy(second); });
    const ObjectHandle secondHandle = second.handle();
    Step();
    TakeJournal();

    world.Destroy(first);
    Step();
    // The journal also holds the frame's Update lines, so the three calls are checked as a subset,
    // in no particular order. The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_THAT(
        (std::vector<std::string>{"first.OnDestroy", "second.OnDisable", "second.OnDestroy"}),
        IsSubsetOf(TakeJournal()));
    EXPECT_FALSE(secondHandle);
    EXPECT_TRUE(world.persistentScene().rootObjects().empty());
}

TEST_F(DestroyTest, DestroyingTwiceIsHarmless) {
    GameObject& object = Object("a");
    AddProbe(object, "p");
    Step();
    TakeJournal();
    world.Destroy(object);
    // The second call must not queue the object again, or OnDisable and OnDestroy would appear
    // twice.
    world.Destroy(object);
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"));
}

TEST_F(DestroyTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject& object = Object("a");
    // Must come before the probe is added, since adding to an active object runs Awake at once.
    object.SetActive(false);
    AddProbe(object, "p");
    world.Destroy(object);
    Step();
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());
    // The component is removed all the same; just the callbacks are left out.
    EXPECT_EQ(world.componentCount(), 0);
}

}  // namespace
}  // namespace engine::testing
