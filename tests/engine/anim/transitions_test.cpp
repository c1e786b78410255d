/*
 * Checks when an animator leaves a state and what happens on the way: conditions, exit times,
 * blends, any-state transitions and direct Play calls. Each test writes a small controller whose
 * one variable part is the transition out of A, then steps it with Evaluate and asks for state,
 * time or arm angle. The swing clip lasts one second, so the seconds passed to Evaluate equal
 * normalized time. States change within the call that triggers them, but the bones follow only on
 * evaluation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "anim_fixture.h"
#include "engine/core/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::anim::Animator;

// Base: A -(condition or exit time)-> B; any state -> Down when "state" is 3.
// Reaction: Empty, and Flinch, which the case plays by name.
std::string Controller(const std::string& transition) {
    // The text is pasted into A's list of transitions, so it has to be one complete JSON object. B
    // gets no transitions of its own and can be left only through Down or Play.
    return R"({"type": "AnimatorController",
      "parameters": [{"name": "state", "type": "Int"}, {"name": "pace", "type": "Float"},
                     {"name": "ready", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "clip": {"id": "c/swing"}, "transitions": [)" +
           transition + R"(]},
        {"name": "B", "clip": {"id": "c/swing"}},
        {"name": "Down"}],
        "anyStateTransitions": [{"to": "Down", "duration": 0,
          "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 3}]}]},
       {"name": "Reaction", "states": [{"name": "Empty"}, {"name": "Flinch"}]}]})";
}

class TransitionsTest : public anim_test::AnimFixture {
protected:
    TransitionsTest() { Write("c/swing", anim_test::kSwingClip); }

    Animator& With(const std::string& transition) {
        Write("c/t" + std::to_string(made), Controller(transition));
        // The number goes up only here, after both lines have used it, so the animator gets the
        // controller just written and a later call does not reuse its id.
        return MakeAnimated("c/t" + std::to_string(made++));
    }
    int made = 0;
};

TEST_F(TransitionsTest, FireExactlyWhenTheirConditionsHold) {
    struct Case {
        const char* condition;
        void (*set)(Animator&);
        bool fires;
        float pace = 1;  // before the change, so that Less and IfNot start closed
        bool ready = true;
    };
    // The values that equal the threshold must not fire: Greater and Less are strict. The 0.2 and
    // 0.05 cases are their counterparts that do.
    const Case cases[] = {
        {R"({"parameter": "state", "mode": "Equals", "threshold": 1})",
         [](Animator& a) { a.SetInteger("state", 1); }, true},
        {R"({"parameter": "state", "mode": "Equals", "threshold": 1})",
         [](Animator& a) { a.SetInteger("state", 2); }, false},
        {R"({"parameter": "state", "mode": "NotEqual", "threshold": 0})",
         [](Animator& a) { a.SetInteger("state", 4); }, true},
        {R"({"parameter": "state", "mode": "Greater", "threshold": 1})",
         [](Animator& a) { a.SetInteger("state", 1); }, false},
        {R"({"parameter": "pace", "mode": "Greater", "threshold": 0.1})",
         [](Animator& a) { a.SetFloat("pace", 0.2f); }, true, 0},
        {R"({"parameter": "pace", "mode": "Less", "threshold": 0.1})",
         [](Animator& a) { a.SetFloat("pace", 0.1f); }, false},
        {R"({"parameter": "pace", "mode": "Less", "threshold": 0.1})",
         [](Animator& a) { a.SetFloat("pace", 0.05f); }, true},
        {R"({"parameter": "ready", "mode": "If"})", [](Animator& a) { a.SetBool("ready", true); },
         true, 1, false},
        {R"({"parameter": "ready", "mode": "IfNot"})",
         [](Animator& a) { a.SetBool("ready", true); }, false},
        {R"({"parameter": "ready", "mode": "IfNot"})",
         [](Animator& a) { a.SetBool("ready", false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        Animator& animator =
            With(R"({"to": "B", "duration": 0, "conditions": [)" + std::string(c.condition) + "]}");
        animator.SetFloat("pace", c.pace);
        animator.SetBool("ready", c.ready);
        // A step with the starting values must leave A alone. Only then does a move to B show that
        // the change below caused it.
        animator.Evaluate(0.01f);
        EXPECT_TRUE(animator.IsInState(0, "A"));
        c.set(animator);
        animator.Evaluate(0.01f);
        // With a duration of 0 there is no blend, so B is the current state as soon as the step
        // returns.
        EXPECT_EQ(animator.IsInState(0, "B"), c.fires);
    }
}

TEST_F(TransitionsTest, AnExitTimeWaitsUntilTheStateHasPlayedThatFar) {
    Animator& animator = With(R"({"to": "B", "duration": 0, "hasExitTime": true,
                                  "exitTime": 0.75})");
    animator.Evaluate(0.5f);
    EXPECT_TRUE(animator.IsInState(0, "A"));
    // Now at 0.7, still short of the exit.
    animator.Evaluate(0.2f);
    EXPECT_TRUE(animator.IsInState(0, "A"));
    animator.Evaluate(0.1f);  // 0.8 passes 0.75
    EXPECT_TRUE(animator.IsInState(0, "B"));
    // B starts at its beginning; the 0.05 by which A overshot its exit is not carried over.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(0), 0.0f);
}

TEST_F(TransitionsTest, OnALoopAnExitTimeWithAConditionComesRoundEveryPass) {
    Animator& animator = With(R"({"to": "B", "duration": 0, "hasExitTime": true,
      "exitTime": 0.5, "conditions": [{"parameter": "ready", "mode": "If"}]})");
    animator.Evaluate(0.6f);
    // Becoming ready late does not make up for the missed exit: the condition has to hold in the
    // step that passes the exit time.
    animator.SetBool("ready", true);
    animator.Evaluate(0.3f);  // 0.9: this pass's exit went by while not ready
    EXPECT_TRUE(animator.IsInState(0, "A"));
    animator.Evaluate(0.7f);  // 1.6 passes the next pass's 1.5
    EXPECT_TRUE(animator.IsInState(0, "B"));
}

TEST_F(TransitionsTest, ABlendPlaysBothStatesForItsDurationAndMixesTheirPoses) {
    // The offset is where B starts, in normalized time, and the blend takes half a second.
    Animator& animator = With(R"({"to": "B", "duration": 0.5, "offset": 0.5,
      "conditions": [{"parameter": "ready", "mode": "If"}]})");
    animator.SetBool("ready", true);
    animator.Evaluate(0.0f);  // A at 0 (arm at rest), B starts at 0.5 (arm at 90)
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(animator.NextStateName(0), "B");
    animator.Evaluate(0.25f);  // halfway: A at 0.25 (45), B at 0.75 (45)
    EXPECT_NEAR(Arm(animator).localEulerAngles().x, 45.0f, 0.5f);
    // Withdrawing the condition halfway does not call off a blend that has begun; it runs to its
    // end.
    animator.SetBool("ready", false);
    animator.Evaluate(0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.IsInState(0, "B"));
    // B started at 0.5 and has played 0.5 s. The end of its first pass reads as 1, not wrapped
    // back to 0.
    EXPECT_NEAR(animator.NormalizedTime(0), 1.0, 1e-5);
}

TEST_F(TransitionsTest, AnyStateTransitionsLeaveEveryStateButTheirOwn) {
    // The exit at 0.1 is out of reach of the short steps below, so A does not go to B before the
    // any-state transition takes it.
    Animator& animator = With(R"({"to": "B", "duration": 0, "hasExitTime": true,
                                  "exitTime": 0.1})");
    animator.SetInteger("state", 3);
    animator.Evaluate(0.01f);
    EXPECT_TRUE(animator.IsInState(0, "Down"));
    animator.Play("B");
    // The parameter is still 3, so B is left at once as well.
    animator.Evaluate(0.01f);
    EXPECT_TRUE(animator.IsInState(0, "Down"));
    animator.Evaluate(0.5f);  // not re-entered: its time runs on
    // Entering Down again would have put the time back to 0. The state has no clip, yet its time
    // still runs.
    EXPECT_NEAR(animator.NormalizedTime(0), 0.5, 1e-5);
}

TEST_F(TransitionsTest, PlayJumpsToAStateByNameOnTheLayerThatHasIt) {
    // An exit only after five passes keeps A in place while the test uses Play.
    Animator& animator = With(R"({"to": "B", "duration": 0, "hasExitTime": true,
                                  "exitTime": 5})");
    // Layer -1 searches the layers for the name. Flinch is found on the second one, and the first
    // keeps playing A.
    animator.Play("Flinch", -1, 0.1f);
    EXPECT_TRUE(animator.IsInState(1, "Flinch"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(1), 0.1f);
    EXPECT_TRUE(animator.IsInState(0, "A"));

    animator.Play("B", 0, 0.5f);
    EXPECT_TRUE(animator.IsInState(0, "B"));
    EXPECT_NEAR(Arm(animator).localEulerAngles().x, 0.0f, 1e-3f);  // posed on the next step
    // A step of zero is enough to pose the arm: halfway through the swing it stands at 90 degrees.
    animator.Evaluate(0);
    EXPECT_NEAR(Arm(animator).localEulerAngles().x, 90.0f, 0.5f);
}

TEST_F(TransitionsTest, PlayingWhatIsNotThereIsLoggedAndChangesNothing) {
    Animator& animator = With(R"({"to": "B", "duration": 0, "hasExitTime": true,
                                  "exitTime": 5})");
    struct Case {
        const char* state;
        int layer;
        const char* logged;
    };
    // The three ways to miss: a name that no layer has, a name that exists but on another layer,
    // and a layer number past the last one.
    const Case cases[] = {
        {"Atack_01", -1, "no state 'Atack_01' on any layer"},
        {"Flinch", 0, "no state 'Flinch' on layer 0"},
        {"A", 7, "no layer 7 to play 'A' on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Opened inside the loop so that each case is checked against its own messages. The
        // animator can be shared, because a failed Play leaves both layers as they were.
        LogCapture log;
        animator.Play(c.state, c.layer);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
        EXPECT_TRUE(animator.IsInState(0, "A"));
        EXPECT_TRUE(animator.IsInState(1, "Empty"));
    }
}

}  // namespace
