/*
 * Checks when animation events fire and who receives them. The animator is advanced by hand with
 * Evaluate, or by whole world steps in one test, and calls the methods that a listener on the same
 * object has exposed by name. The listener records each call, so a test compares its lists with
 * the event times passed. Play puts a state back at its start, which lets one animator serve
 * several cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_fixture.h"
#include "engine/anim/animation_event_receiver.h"
#include "engine/core/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::anim::Animator;
using testing::ElementsAre;

// Receives events under the names given here, which must match the "function" in the clip files.
// The four methods cover the kinds of argument an event can hand over here: an int, nothing, a
// float and a string.
struct Listener : engine::Component, engine::anim::AnimationEventReceiver {
    Listener() {
        ExposeAnimationMethod("OnStep", this, &Listener::OnStep);
        ExposeAnimationMethod("OnEnd", this, &Listener::OnEnd);
        ExposeAnimationMethod("OnScale", this, &Listener::OnScale);
        ExposeAnimationMethod("OnText", this, &Listener::OnText);
    }
    void OnStep(int index) { steps.push_back(index); }
    void OnEnd() { ++ends; }
    void OnScale(float scale) { scales.push_back(scale); }
    void OnText(const std::string& text) { texts.push_back(text); }

    std::vector<int> steps;
    int ends = 0;
    std::vector<float> scales;
    std::vector<std::string> texts;
};

class EventsTest : public anim_test::AnimFixture {
protected:
    EventsTest() {
        Write("c/swing", anim_test::kSwingClip);
        // The events are out of order and sit on both ends, 0 and 1, where a missed or doubled
        // call is likeliest. OnStep gives no intParameter and arrives as 0; OnNobody matches no
        // method of the listener.
        Write("c/once", R"({"type": "AnimationClip", "length": 1,
          "tracks": [{"bone": "arm", "rotations": [{"time": 0, "rotation": [0, 0, 0]}]}],
          "events": [{"time": 1, "function": "OnEnd"}, {"time": 0, "function": "OnStep"},
                     {"time": 0.5, "function": "OnScale", "floatParameter": 2.5},
                     {"time": 0.5, "function": "OnText", "stringParameter": "peak"},
                     {"time": 0.6, "function": "OnNobody"}]})");
        // No default state is named and Swing comes first, so it runs without a call to Play.
        // There are no transitions, so only Play changes the state.
        Write("c/events", R"({"type": "AnimatorController",
          "parameters": [{"name": "pace", "type": "Float", "defaultFloat": 1}],
          "layers": [{"name": "Base", "states": [
            {"name": "Swing", "clip": {"id": "c/swing"}, "speedParameter": "pace"},
            {"name": "Once", "clip": {"id": "c/once"}}]}]})");
        animator = &MakeAnimated("c/events");
        listener = &animator->gameObject().AddComponent<Listener>();
    }
    // Both components belong to the object in the world; these are plain pointers to them.
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST_F(EventsTest, FireOncePerLoopPassHoweverTheFramesFallAndWhateverTheSpeed) {
    struct Case {
        const char* what;
        float frame;
        int frames;
        float speed;
        float pace;
        int fired;
    };
    // The event is at 0.25 of a one-second loop. One frame of 3.2 s passes 0.25, 1.25 and 2.25 but
    // not 3.25, so it fires three times. At a pace of 0.2 a whole second moves the state only to
    // 0.2, short of the event. A frame that ends exactly on 0.25 fires it, and the next one does
    // not fire it again.
    const Case cases[] = {
        {"one pass in small frames", 1.0f / 60, 60, 1, 1, 1},
        {"frames landing on the event", 0.25f, 4, 1, 1, 1},
        {"frames of half a pass", 0.5f, 4, 1, 1, 2},
        {"one frame over three passes", 3.2f, 1, 1, 1, 3},
        {"twice the global speed", 1.0f / 60, 60, 2, 1, 2},
        {"a slow state never gets there", 1.0f / 60, 60, 1, 0.2f, 0},
        {"a state sped up by its parameter", 0.1f, 10, 1, 3, 3},
        {"stopped", 0.5f, 10, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Position, speed and pace persist between cases, so each case sets all three and empties
        // the record.
        animator->Play("Swing");
        animator->SetSpeed(c.speed);
        animator->SetFloat("pace", c.pace);
        listener->steps.clear();
        for (int i = 0; i < c.frames; ++i) animator->Evaluate(c.frame);
        EXPECT_EQ(static_cast<int>(listener->steps.size()), c.fired);
        for (int step : listener->steps) EXPECT_EQ(step, 7);
    }
}

TEST_F(EventsTest, AClipThatPlaysOnceFiresEachEventOnceFromItsStartToItsEnd) {
    animator->Play("Once");
    LogCapture log;
    // Three seconds for a clip of one: the frames beyond the end must not fire the last event
    // again.
    for (int i = 0; i < 30; ++i) animator->Evaluate(0.1f);
    EXPECT_THAT(listener->steps, ElementsAre(0));
    EXPECT_EQ(listener->ends, 1);
    EXPECT_THAT(listener->scales, ElementsAre(2.5f));
    EXPECT_THAT(listener->texts, ElementsAre("peak"));
    // Nobody takes OnNobody: said once, not on every pass.
    animator->Play("Once");
    for (int i = 0; i < 30; ++i) animator->Evaluate(0.1f);
    // The capture spans both plays, so one warning in total shows that the replay added none,
    // while the end event did fire a second time.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "no component takes the animation event 'OnNobody'"));
    EXPECT_EQ(listener->ends, 2);
}

TEST_F(EventsTest, TheFrameDrivesTheAnimatorWithItsGameTime) {
    // 61 frames are about 1.02 s, enough to pass 0.25 once but not 1.25.
    for (int i = 0; i < 61; ++i) world.Step(1.0f / 60);
    EXPECT_THAT(listener->steps, ElementsAre(7));
    // Frames go on but game time stands still; at normal scale the next 60 would pass 1.25 and add
    // a second step.
    world.time().SetTimeScale(0);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(listener->steps.size(), 1u);
}

TEST_F(EventsTest, EveryReceiverOnTheObjectThatHasTheMethodIsCalled) {
    auto& second = animator->gameObject().AddComponent<Listener>();
    // Starts at 0.2, so a single frame of 0.1 s crosses the event at 0.25.
    animator->Play("Swing", 0, 0.2f);
    animator->Evaluate(0.1f);
    EXPECT_THAT(listener->steps, ElementsAre(7));
    EXPECT_THAT(second.steps, ElementsAre(7));
}

}  // namespace
