/*
 * Pins down which callbacks a component gets, in which order and in which frame. Awake and
 * OnEnable run at once when the object is active, Start waits for the next frame that finds the
 * component enabled, and Update and LateUpdate then run in each frame while it is on. Probes log
 * these calls to the fixture's journal, and TakeJournal returns and empties it, so each check
 * covers what happened since the last one. ElementsAre compares the full list in order, so an
 * extra call fails a test as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = WorldTest;

// No Step is taken, so both calls must have come from adding the component.
TEST_F(LifecycleTest, AddingToAnActiveObjectRunsAwakeThenOnEnableAtOnce) {
    AddProbe(Object("a"), "p");
    EXPECT_THAT(TakeJournal(), ElementsAre("p.Awake", "p.OnEnable"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndLateUpdateFollowsUpdate) {
    AddProbe(Object("a"), "p");
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("p.Start", "p.Update", "p.LateUpdate"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("p.Update", "p.LateUpdate"));
}

// A component added during Update gets its Awake and OnEnable immediately but joins neither Update
// nor LateUpdate of that frame. In the next frame its Start comes before any Update, even that of
// the older adder.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesNextFrame) {
    GameObject& object = Object("a");
    Probe& adder = AddProbe(object, "adder");
    adder.On(Phase::Update, [&](Probe& self) {
        // Limits the adding to the first frame; otherwise another probe would appear in each one.
        if (self.Count(Phase::Update) == 1) AddProbe(object, "late");
    });
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("adder.Start", "adder.Update", "late.Awake",
                                           "late.OnEnable", "adder.LateUpdate"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("late.Start", "adder.Update", "late.Update",
                                           "adder.LateUpdate", "late.LateUpdate"));
}

// Unlike adding in Update, adding in Start is early enough: the Start pass also takes in
// components that appear while it runs, so second has its full first frame here.
TEST_F(LifecycleTest, ComponentAddedDuringStartStartsInTheSameFrame) {
    GameObject& object = Object("a");
    AddProbe(object, "first").On(Phase::Start, [&](Probe&) { AddProbe(object, "second"); });
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("first.Start", "second.Awake", "second.OnEnable",
                                           "second.Start", "first.Update", "second.Update",
                                           "first.LateUpdate", "second.LateUpdate"));
}

TEST_F(LifecycleTest, SetActiveOfTheObjectOrAParentDisablesAndEnables) {
    struct Case {
        const char* name;
        bool toggleParent;
    };
    for (const Case& c : {Case{"object", false}, Case{"parent", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Object("parent");
        GameObject& child = Object("child", &parent);
        AddProbe(child, "p");
        // The probe is always on the child, so toggling the parent tests whether the change
        // travels down the hierarchy.
        GameObject& toggled = c.toggleParent ? parent : child;
        Step();
        TakeJournal();

        toggled.SetActive(false);
        EXPECT_THAT(TakeJournal(), ElementsAre("p.OnDisable"));
        EXPECT_FALSE(child.activeInHierarchy());
        Step();
        EXPECT_THAT(TakeJournal(), IsEmpty());  // no Update while inactive

        toggled.SetActive(true);
        EXPECT_THAT(TakeJournal(), ElementsAre("p.OnEnable"));
        Step();
        // Start is not repeated after switching back on, as it ran in the first Step.
        EXPECT_THAT(TakeJournal(), ElementsAre("p.Update", "p.LateUpdate"));
        DestroyAll();
    }
}

// An object's own switch is kept apart from that of its parents. The child was switched off by
// itself, so turning the parent back on must not bring it along.
TEST_F(LifecycleTest, InactiveChildStaysOffWhenItsParentIsReactivated) {
    GameObject& parent = Object("parent");
    GameObject& child = Object("child", &parent);
    AddProbe(parent, "parent");
    AddProbe(child, "child");
    child.SetActive(false);
    parent.SetActive(false);
    TakeJournal();
    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("parent.OnEnable"));
    EXPECT_FALSE(child.activeInHierarchy());
    Step();
    // Start shows up here because this is the first frame the world has run.
    EXPECT_THAT(TakeJournal(), ElementsAre("parent.Start", "parent.Update", "parent.LateUpdate"));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectFirstBecomesActive) {
    struct Case {
        const char* name;
        bool deactivateParent;
    };
    for (const Case& c : {Case{"inactive itself", false}, Case{"inactive parent", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Object("parent");
        GameObject& child = Object("child", &parent);
        GameObject& switched = c.deactivateParent ? parent : child;
        // Has to come before the probe is added, or Awake would run at once.
        switched.SetActive(false);
        AddProbe(child, "p");
        Step();
        // Even a whole frame does not wake a component on an inactive object.
        EXPECT_THAT(TakeJournal(), IsEmpty());

        switched.SetActive(true);
        EXPECT_THAT(TakeJournal(), ElementsAre("p.Awake", "p.OnEnable"));
        Step();
        EXPECT_THAT(TakeJournal(), ElementsAre("p.Start", "p.Update", "p.LateUpdate"));
        switched.SetActive(false);
        switched.SetActive(true);
        EXPECT_THAT(TakeJournal(), ElementsAre("p.OnDisable", "p.OnEnable"));  // Awake once
        DestroyAll();
    }
}

TEST_F(LifecycleTest, SetEnabledTogglesOnDisableAndOnEnableAndStopsUpdates) {
    Probe& probe = AddProbe(Object("a"), "p");
    Step();
    TakeJournal();

    probe.SetEnabled(false);
    probe.SetEnabled(false);  // already off: nothing more
    EXPECT_THAT(TakeJournal(), ElementsAre("p.OnDisable"));
    EXPECT_FALSE(probe.isActiveAndEnabled());
    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    probe.SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("p.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("p.Update", "p.LateUpdate"));
}

// Awake depends on the object being active, while OnEnable and Start also depend on the component
// being enabled.
TEST_F(LifecycleTest, DisabledComponentAwakesWithItsObjectButStartsOnlyOnceEnabled) {
    GameObject& object = Object("a");
    object.SetActive(false);
    Probe& probe = AddProbe(object, "p");
    // Disabled while its object is still inactive, so the component wakes up already switched off.
    probe.SetEnabled(false);
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("p.Awake"));
    Step();
    // Start stays pending through this frame and runs in the first one after SetEnabled(true).
    EXPECT_THAT(TakeJournal(), IsEmpty());

    probe.SetEnabled(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"));
}

TEST_F(LifecycleTest, DestructionRunsOnDisableThenOnDestroy) {
    GameObject& object = Object("a");
    AddProbe(object, "p");
    Step();
    TakeJournal();
    world.Destroy(object);
    Step();
    // An object marked before the frame still gets its Update and LateUpdate in it. This differs
    // from destroying just the component, which skips both.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"));
}

// The order follows the adding of the components, not their waking. The early probe is added first
// but wakes a frame after the later one has started, and it still goes first in both Update and
// LateUpdate.
TEST_F(LifecycleTest, StepsRunInTheOrderComponentsWereAddedHoweverLateTheyStart) {
    GameObject& dormant = Object("dormant");
    dormant.SetActive(false);
    AddProbe(dormant, "early");
    AddProbe(Object("b"), "later");
    Step();
    TakeJournal();

    dormant.SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("early.Awake", "early.OnEnable", "early.Start", "early.Update",
                            "later.Update", "early.LateUpdate", "later.LateUpdate"));
}

// Counts the one step it has; the others are the empty ones every component starts with.
class LateStepOnly : public Component {
public:
    int lateSteps = 0;

private:
    // Private here, yet it still runs, because the call is made through the base class's virtual
    // method.
    void LateUpdate() override { ++lateSteps; }
};

// Declares no step of its own, so the override it inherits must be found and called as well.
class LateStepInherited : public LateStepOnly {};

// Three frames with both on, one with own disabled, then two with both on again: own counts 3 + 0
// + 2 = 5, and inherited counts 3 + 1 + 2 = 6.
TEST_F(LifecycleTest, AComponentKeepsTheStepsItHasThroughFramesDisablingAndInheriting) {
    LateStepOnly& own = Object("own").AddComponent<LateStepOnly>();
    LateStepInherited& inherited = Object("inherited").AddComponent<LateStepInherited>();
    Step(3);
    own.SetEnabled(false);
    Step();
    own.SetEnabled(true);
    Step(2);
    EXPECT_EQ(own.lateSteps, 5);
    EXPECT_EQ(inherited.lateSteps, 6);
}

}  // namespace
}  // namespace engine::testing
