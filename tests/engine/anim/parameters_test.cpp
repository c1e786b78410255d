/*
 * Checks how an animator stores its parameters and reacts to wrong use of them. The tests read and
 * write by name or by hashed name, and run Evaluate where a trigger has to be used up by a
 * transition. Mistakes are expected to produce one warning and leave the values alone, which a log
 * capture opened just before the calls makes countable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "anim_fixture.h"
#include "engine/core/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::anim::Animator;

class ParametersTest : public anim_test::AnimFixture {
protected:
    ParametersTest() {
        Write("c/swing", anim_test::kSwingClip);
        // Both states leave on the same trigger with no blend time, so a trigger that stayed set
        // would send the animator from B straight back to A on the next step.
        Write("c/params", R"({"type": "AnimatorController",
          "parameters": [{"name": "pace", "type": "Float", "defaultFloat": 1.5},
                         {"name": "count", "type": "Int", "defaultInt": 2},
                         {"name": "flag", "type": "Bool", "defaultBool": true},
                         {"name": "go", "type": "Trigger"}],
          "layers": [{"name": "Base", "states": [
            {"name": "A", "clip": {"id": "c/swing"}, "transitions": [{"to": "B", "duration": 0,
              "conditions": [{"parameter": "go", "mode": "If"}]}]},
            {"name": "B", "transitions": [{"to": "A", "duration": 0,
              "conditions": [{"parameter": "go", "mode": "If"}]}]}]}]})");
        animator = &MakeAnimated("c/params");
    }
    Animator* animator = nullptr;
};

TEST_F(ParametersTest, StartAtTheirDefaultsAndKeepWhatIsSet) {
    EXPECT_EQ(animator->GetFloat("pace"), 1.5f);
    EXPECT_EQ(animator->GetInteger("count"), 2);
    EXPECT_TRUE(animator->GetBool("flag"));
    EXPECT_FALSE(animator->GetBool("go"));

    animator->SetFloat("pace", -3.25f);
    animator->SetInteger("count", 9);
    animator->SetBool("flag", false);
    EXPECT_EQ(animator->GetFloat("pace"), -3.25f);
    EXPECT_EQ(animator->GetInteger("count"), 9);
    EXPECT_FALSE(animator->GetBool("flag"));

    // The hashed name reaches the same value as the name itself: what is written by hash is read
    // back by name.
    animator->SetInteger(Animator::StringToHash("count"), 4);
    animator->SetFloat(Animator::StringToHash("pace"), 0.5f);
    EXPECT_EQ(animator->GetInteger("count"), 4);
    EXPECT_EQ(animator->GetFloat("pace"), 0.5f);
}

TEST_F(ParametersTest, ATriggerLetsOneTransitionThroughAndIsThenCleared) {
    animator->SetTrigger("go");
    animator->SetTrigger("go");  // setting twice is still one trigger
    EXPECT_TRUE(animator->GetBool("go"));
    // The step that takes A to B also clears the trigger, which is why the second step finds
    // nothing to act on.
    animator->Evaluate(0.01f);
    EXPECT_TRUE(animator->IsInState(0, "B"));
    EXPECT_FALSE(animator->GetBool("go"));
    animator->Evaluate(0.01f);
    EXPECT_TRUE(animator->IsInState(0, "B"));  // B -> A waits for the next trigger

    animator->SetTrigger(Animator::StringToHash("go"));
    // Reset before any step has seen it, the trigger is gone and B stays.
    animator->ResetTrigger("go");
    animator->Evaluate(0.01f);
    EXPECT_TRUE(animator->IsInState(0, "B"));
}

TEST_F(ParametersTest, UnknownNamesAndWrongKindsAreLoggedOnceAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> act;
        const char* logged;
    };
    // Three cases miss the parameter altogether and three use the wrong kind. An unknown hash has
    // no name to show, so its message gives a number after the # instead.
    const Case cases[] = {
        {"unknown float", [](Animator& a) { a.SetFloat("zSped", 1); }, "no parameter 'zSped'"},
        {"unknown trigger", [](Animator& a) { a.SetTrigger("Hitt"); }, "no parameter 'Hitt'"},
        {"unknown id", [](Animator& a) { a.SetInteger(Animator::StringToHash("nope"), 1); },
         "no parameter #"},
        {"int as float", [](Animator& a) { a.SetFloat("count", 5); },
         "parameter 'count' is a Int, not a Float"},
        {"trigger as bool", [](Animator& a) { a.SetBool("go", true); },
         "parameter 'go' is a Trigger, not a Bool"},
        {"float read as int", [](Animator& a) { EXPECT_EQ(a.GetInteger("pace"), 0); },
         "parameter 'pace' is a Float, not a Int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new animator for each case, so that neither a warning already given nor a changed
        // value carries over from the one before.
        Animator& fresh = MakeAnimated("c/params");
        LogCapture log;
        c.act(fresh);
        // The same mistake again, as game code would make it every frame, must not add a second
        // line.
        c.act(fresh);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on 'Body'"));
        // The default is still there: the case that writes 5 as a float has not touched the
        // integer. In the same way the trigger stays unset after SetBool. Reading a float as an
        // integer gives 0, not 1.5 cut down to 1.
        EXPECT_EQ(fresh.GetInteger("count"), 2);
        EXPECT_FALSE(fresh.GetBool("go"));
    }
}

TEST_F(ParametersTest, WithoutAControllerEverythingIsIgnored) {
    engine::GameObject& bare = world.CreateObject("Bare");
    auto& idle = bare.AddComponent<Animator>();
    LogCapture log;
    idle.SetInteger("state", 1);
    idle.Play("Run");
    idle.Evaluate(0.1f);
    // Reads are answered with 0 rather than failing, and this one also comes before the count, so
    // it must not warn again either.
    EXPECT_EQ(idle.GetInteger("state"), 0);
    EXPECT_EQ(idle.layerCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // one line for the missing controller
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no controller"));
}

}  // namespace
