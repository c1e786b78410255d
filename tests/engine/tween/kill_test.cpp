/*
 * Checks the ways a tween can end or be held: through its own handle, through its target, through
 * KillTweensOf and from inside its own callbacks. Each test starts tweens on local floats or
 * transforms, steps the world in frames of a quarter second, then compares the value, the handle's
 * isActive and, where callbacks matter, the journal that Note fills in call order. Destroying a
 * target ends a tween without its kill callback, unlike Kill and Complete.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::tween::testing {
namespace {

using KillTest = TweenTest;

// Has no behaviour: it exists so that a component can be destroyed while its object lives on.
class Marker : public Component {};

TEST_F(KillTest, KillAndCompleteLeaveTheValueAndRunTheCallbacksTheySay) {
    enum class Action { Kill, KillCompleting, Complete, CompleteEndless, Pause };
    struct Case {
        const char* name;
        Action action;
        float value;  // after the action, one frame later
        std::vector<std::string> callbacks;
        bool active;
    };
    // A linear tween of 1 s from 0 to 1, acted on after half a second.
    const Case cases[] = {
        {"kill", Action::Kill, 0.5f, {"kill"}, false},
        {"kill completing", Action::KillCompleting, 1.0f, {"step", "complete", "kill"}, false},
        {"complete", Action::Complete, 1.0f, {"step", "complete", "kill"}, false},
        // An endless yoyo in its backward loop ends where that loop ends.
        {"complete endless", Action::CompleteEndless, 0.0f, {"step", "complete", "kill"}, false},
        {"pause", Action::Pause, 0.5f, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        float value = 0.0f;
        Tween tween = Linear(value, 1.0f, 1.0f);
        if (c.action == Action::CompleteEndless) tween.SetLoops(-1, LoopType::Yoyo);
        // Six frames are 1.5 s: the yoyo has run forward once and is halfway back, so completing
        // it ends at 0. The other cases stop at 0.5.
        Step(c.action == Action::CompleteEndless ? 6 : 2);
        // Added only after the steps, or the yoyo's first loop, which ended at frame four, would
        // already have put a "step" in the journal.
        tween.OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
        switch (c.action) {
            case Action::Kill: tween.Kill(); break;
            case Action::KillCompleting: tween.Kill(true); break;
            case Action::Complete:
            case Action::CompleteEndless: tween.Complete(); break;
            case Action::Pause: tween.Pause(); break;
        }
        // One more frame shows that the action lasts: a tween still running from 0.5 would reach
        // 0.75.
        Step();
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(journal, c.callbacks);
        EXPECT_EQ(tween.isActive(), c.active);
        // The paused tween is still active and writes to this iteration's local value, so it must
        // end before the value goes out of scope. The "kill" it notes comes after the journal was
        // compared.
        tween.Kill();
    }
}

TEST_F(KillTest, PausedTweensHoldAndPlayOnAndRestartGoesBackToTheStartWithItsDelay) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f).SetDelay(0.25f);
    // The first frame is spent on the delay, leaving 0.5 s of movement.
    Step(3);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Pause();
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(tween.isPlaying());
    tween.Play();
    // Playing on gives 0.5 + 0.25: the two paused frames are not caught up.
    Step();
    EXPECT_FLOAT_EQ(value, 0.75f);
    tween.Restart();
    // Restart puts the start value back at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(value, 0.0f);  // the delay again
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(KillTest, ATweenDiesSilentlyWithItsTargetObjectOrComponent) {
    for (const bool componentTarget : {false, true}) {
        SCOPED_TRACE(componentTarget ? "component" : "object");
        journal.clear();
        GameObject& object = world.CreateObject("box");
        // Added in both cases, but the target only when componentTarget is set.
        Marker& marker = object.AddComponent<Marker>();
        float value = 0.0f;
        Tween tween = Linear(value, 1.0f, 1.0f)
                          .OnUpdate(Note("update"))
                          .OnComplete(Note("complete"))
                          .OnKill(Note("kill"));
        if (componentTarget) {
            tween.SetTarget(marker);
        } else {
            tween.SetTarget(object);
        }
        Step();
        if (componentTarget) {
            world.Destroy(marker);
        } else {
            world.Destroy(object);
        }
        // Four frames would be enough to finish the tween if it had survived, so "complete" would
        // show up in the journal.
        Step(4);
        EXPECT_FLOAT_EQ(value, 0.25f);  // not touched from the frame of the destruction on
        EXPECT_EQ(journal, std::vector<std::string>{"update"});
        EXPECT_FALSE(tween.isActive());
        // Destroying the marker left its object in the world, so it is removed before the next
        // step.
        if (componentTarget) world.Destroy(object);
        Step();
    }
}

TEST_F(KillTest, ATransformTweenDiesWithItsObjectDestroyedMidTween) {
    GameObject& box = world.CreateObject("box");
    // No SetTarget here: Move itself ties the tween to the transform's object.
    Tween move = Move(box.transform(), Vector3(4.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Step(2);
    world.Destroy(box);
    Step(4);
    EXPECT_FALSE(move.isActive());
    // The manager must have dropped the tween too, not just made the handle inactive.
    EXPECT_EQ(world.EnsureSystem<TweenManager>().activeCount(), 0);
}

TEST_F(KillTest, KillTweensOfKillsEveryTweenOfTheTargetAndNoOther) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    Tween moveA = Move(a.transform(), Vector3(1.0f), 1.0f);
    Tween scaleA = Scale(a.transform(), 2.0f, 1.0f);
    Tween moveB = Move(b.transform(), Vector3(1.0f), 1.0f);
    Step();
    // The second argument completes the tweens as they are killed, so the scale jumps to its end
    // after a single frame.
    EXPECT_EQ(KillTweensOf(a.transform(), true), 2);
    EXPECT_EQ(a.transform().localScale(), Vector3(2.0f));  // completed
    EXPECT_FALSE(moveA.isActive());
    EXPECT_FALSE(scaleA.isActive());
    EXPECT_TRUE(moveB.isActive());
    EXPECT_EQ(KillTweensOf(a), 0);
}

TEST_F(KillTest, CallbacksMayKillTheirOwnTweenOrStartNewOnes) {
    float value = 0.0f;
    float other = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f);
    Tween started;
    tween.OnUpdate([&] {
        // The tween is killed while the manager is in the middle of updating it, and another is
        // started in the same call; neither may upset the update under way.
        tween.Kill();
        started = Linear(other, 1.0f, 0.5f);
    });
    tween.OnComplete(Note("complete"));
    Step();
    EXPECT_FALSE(tween.isActive());
    EXPECT_FLOAT_EQ(other, 0.0f);  // new tweens move from the next frame on
    Step();
    // One frame of 0.25 s is half of the 0.5 s duration.
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(KillTest, CompletingFromItsOwnCallbacksEndsItOnce) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f);
    // Complete is called from within the tween's own update, so finishing must not run the end
    // callbacks a second time. The value jumps from 0.25 to 1 in that frame.
    tween.OnUpdate([&] { tween.Complete(); }).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(tween.isActive());
}

}  // namespace
}  // namespace engine::tween::testing
