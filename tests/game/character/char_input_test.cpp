/*
 * Feeds scripted touches to a CharInput and checks the drag values and taps it raises. Each case
 * is a list of frames; a frame applies one touch action, steps the world and signals the end of
 * the update, while a Recorder subscribed to both events collects the results. The number of axis
 * values is checked as well as their size, so a frame that should send nothing is tested too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/connections.h"
#include "engine/core/world.h"
#include "game/character/char_input.h"
#include "game/core/game_event_manager.h"

namespace game::testing {
namespace {

struct Recorder {
    std::vector<float> axes;
    int taps = 0;
    void OnMoveAxis(float axis) { axes.push_back(axis); }
    void OnAttacking() { ++taps; }
};

enum class Act { Press, Move, Release, Cancel, PressSecond, ReleaseFirst, None };

struct Frame {
    Act act;
    // Read only by Press, Move and PressSecond; the other acts carry 0 as a filler.
    float x;  // pixels; the screen is 1000 wide
};

struct InputCase {
    const char* name;
    std::vector<Frame> frames;
    // The change since the previous frame, not since the press, with the sign reversed: 500 to 600
    // pixels gives -0.1, and going on to 650 gives -0.05.
    std::vector<float> axes;  // OnMoveAxis values, in screen widths
    int taps;
};

class CharInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(CharInputTest, FirstTouchBecomesDragAndTap) {
    engine::World world;
    world.input().SetScreenSize({1000, 2000});
    auto& input = world.CreateObject("Input").AddComponent<CharInput>();
    Recorder recorder;
    // Declared after the recorder and so destroyed before it, which matters because the
    // subscriptions hold a pointer to the recorder.
    engine::Connections connections;
    connections += input.OnMoveAxis.Subscribe<&Recorder::OnMoveAxis>(&recorder);
    connections += input.OnAttacking.Subscribe<&Recorder::OnAttacking>(&recorder);
    for (const Frame& frame : GetParam().frames) {
        engine::Input& touches = world.input();
        switch (frame.act) {
            case Act::Press: touches.Press({frame.x, 100}); break;
            case Act::Move: touches.Move({frame.x, 100}); break;
            case Act::Release: touches.Release(); break;
            case Act::Cancel: touches.Cancel(); break;
            // Touch 1 goes down beside the first one; ReleaseFirst then lifts touch 0 by its
            // number, leaving this finger on the screen.
            case Act::PressSecond: touches.Press({frame.x, 100}, 1); break;
            case Act::ReleaseFirst: touches.Release(0); break;
            case Act::None: break;
        }
        // The touch action comes before the step, so the component sees it within the same frame;
        // the manager's after-update call closes the frame.
        world.Step(1.0f / 60.0f);
        GameEventManager::Instance().OnAfterUpdated();
    }
    // Fatal on a mismatch, because the loop below indexes both lists together.
    ASSERT_EQ(recorder.axes.size(), GetParam().axes.size());
    for (size_t i = 0; i < recorder.axes.size(); ++i) {
        EXPECT_NEAR(recorder.axes[i], GetParam().axes[i], 1e-6f) << i;
    }
    EXPECT_EQ(recorder.taps, GetParam().taps);
}

// A touch sends one value per frame while held and a last zero on release or cancel, then nothing:
// press, move, release and an idle frame give three values. A new press starts from its own
// position, so pressing at 100 after a touch that ended at 500 sends 0 and not 0.4. In the last
// case the idle frame is silent although the second finger is still down, so that finger does not
// inherit the drag.
INSTANTIATE_TEST_SUITE_P(
    Touches, CharInputTest,
    ::testing::Values(
        InputCase{"PressSendsZeroAndTaps", {{Act::Press, 500}}, {0}, 1},
        InputCase{"DragRightIsNegative",
                  {{Act::Press, 500}, {Act::Move, 600}, {Act::Move, 650}},
                  {0, -0.1f, -0.05f},
                  1},
        InputCase{"HeldStillSendsZero",
                  {{Act::Press, 300}, {Act::None, 0}, {Act::None, 0}},
                  {0, 0, 0},
                  1},
        InputCase{"ReleaseSendsZeroThenNothing",
                  {{Act::Press, 500}, {Act::Move, 400}, {Act::Release, 0}, {Act::None, 0}},
                  {0, 0.1f, 0},
                  1},
        // A cancelled touch ends the drag like a release; the next press starts afresh.
        InputCase{"CancelEndsTheDrag",
                  {{Act::Press, 500},
                   {Act::Cancel, 0},
                   {Act::None, 0},
                   {Act::Press, 100},
                   {Act::Move, 150}},
                  {0, 0, 0, -0.05f},
                  2},
        InputCase{"CancelAfterDragDoesNotJump",
                  {{Act::Press, 800}, {Act::Move, 700}, {Act::Cancel, 0}, {Act::None, 0}},
                  {0, 0.1f, 0},
                  1},
        // Only the first touch steers: a second finger neither taps nor drags.
        InputCase{
            "SecondFingerIsIgnored",
            {{Act::Press, 100}, {Act::PressSecond, 900}, {Act::ReleaseFirst, 0}, {Act::None, 0}},
            {0, 0, 0},
            1}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game::testing
