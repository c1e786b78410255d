/*
 * Feeds touches and buttons into Input and checks what a frame shows of them. Injected events wait
 * until BeginFrame, which turns them into the state that the getters report for that frame. Play
 * runs a script for finger 0, one entry per frame, with a fresh Input each time; tests with
 * several fingers, buttons or claims drive Input directly. The recurring rule is that a touch
 * shows Began for a frame before it ends, and its end for one frame before it vanishes.
 */
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace engine {
namespace {

// One frame of a script: what is injected before the frame, then what finger 0 shows in it.
struct Frame {
    // Null when nothing is injected, which is how a script lets a frame pass with the finger at
    // rest.
    std::function<void(Input&)> inject;
    std::optional<TouchPhase> phase;  // none: no touch at all
    Vector2 position{0.0f};
    // The movement since the previous frame, or since the press in the frame where the touch
    // begins.
    Vector2 delta{0.0f};
};

// The order in the loop matters: events are injected first, then BeginFrame makes them visible,
// then the touch is checked. The trace names the frame counting from 1, so a failure can be
// matched to its script entry.
void Play(const std::vector<Frame>& script) {
    Input input;
    for (size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Frame& frame = script[i];
        if (frame.inject) frame.inject(input);
        input.BeginFrame();
        if (!frame.phase) {
            EXPECT_EQ(input.touchCount(), 0);
            continue;
        }
        // An assert, since GetTouch(0) below needs a touch to be there.
        ASSERT_EQ(input.touchCount(), 1);
        const Touch& touch = input.GetTouch(0);
        EXPECT_EQ(touch.phase, *frame.phase);
        EXPECT_EQ(touch.position, frame.position);
        EXPECT_EQ(touch.deltaPosition, frame.delta);
    }
}

TEST(InputTest, PressMoveReleaseShowAsPhasesAcrossFrames) {
    Play({
        {[](Input& in) {
             in.Press({10, 20});
         },
         TouchPhase::Began,
         {10, 20}},
        {[](Input& in) {
             in.Move({15, 20});
         },
         TouchPhase::Moved,
         {15, 20},
         {5, 0}},
        {[](Input& in) {
             // Two moves in one gap merge into one frame. The last position wins, and the delta
             // runs from the previous frame: from (15, 20) to (18, 25) is (3, 5).
             in.Move({16, 20});
             in.Move({18, 25});
         },
         TouchPhase::Moved,
         {18, 25},
         {3, 5}},
        {nullptr, TouchPhase::Stationary, {18, 25}},
        {[](Input& in) { in.Release(); }, TouchPhase::Ended, {18, 25}},
        {nullptr, std::nullopt},
    });
}

// A tap shorter than a frame must not be lost. The first frame shows Began at the last position,
// with the delta (2, 0) counted from the press at (1, 2), and the release is held back to the next
// frame as Ended.
TEST(InputTest, PressAndReleaseBetweenTheSameTwoFramesStillShowsBeganFirst) {
    Play({
        {[](Input& in) {
             in.Press({1, 2});
             in.Move({3, 2});
             in.Release();
         },
         TouchPhase::Began,
         {3, 2},
         {2, 0}},
        {nullptr, TouchPhase::Ended, {3, 2}},
        {nullptr, std::nullopt},
    });
}

TEST(InputTest, CancelEndsTheTouchAsCanceled) {
    Play({
        {[](Input& in) {
             in.Press({5, 5});
         },
         TouchPhase::Began,
         {5, 5}},
        {[](Input& in) { in.Cancel(); }, TouchPhase::Canceled, {5, 5}},
        {nullptr, std::nullopt},
        {[](Input& in) {
             in.Press({7, 7});
             // As with a quick release, the cancel waits a frame so that Began is seen first.
             in.Cancel();
         },
         TouchPhase::Began,
         {7, 7}},
        {nullptr, TouchPhase::Canceled, {7, 7}},
        {nullptr, std::nullopt},
    });
}

// The new press comes in the gap right after the Ended frame, so Began follows with no empty frame
// between them.
TEST(InputTest, ATouchCanStartAgainTheFrameAfterItEnded) {
    Play({
        {[](Input& in) {
             in.Press({1, 1});
         },
         TouchPhase::Began,
         {1, 1}},
        {[](Input& in) { in.Release(); }, TouchPhase::Ended, {1, 1}},
        {[](Input& in) {
             in.Press({2, 2});
         },
         TouchPhase::Began,
         {2, 2}},
    });
}

TEST(InputTest, MovesAndReleasesOfUnknownFingersAreIgnored) {
    Play({
        {[](Input& in) {
             in.Move({1, 1});
             in.Release();
             // Names another finger than the two calls above, which use the default finger 0.
             in.Cancel(3);
         },
         std::nullopt},
    });
}

TEST(InputTest, FingersAreTrackedApartAndTheFirstActsAsTheMouse) {
    Input input;
    input.Press({1, 1}, 0);
    input.Press({9, 9}, 1);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_TRUE(input.GetMouseButtonDown());
    // The mouse follows finger 0, although finger 1 is down as well.
    EXPECT_EQ(input.mousePosition(), Vector2(1, 1));

    input.Move({8, 8}, 1);
    input.BeginFrame();
    // A move of one finger leaves the other Stationary.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_FALSE(input.GetMouseButtonDown());

    input.Release(0);
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp());
    // The release frame still lists finger 0 as ended; one frame later it is dropped.
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    // Finger 1 has moved up to index 0, so an index into the touches is not a finger id.
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
}

TEST(InputTest, ButtonsAreDownForOneFrameAndHeldUntilReleased) {
    Input input;
    // Like touches, a button change shows only after the next BeginFrame.
    input.SetButton("Cancel", true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetButtonDown("Cancel"));
    EXPECT_TRUE(input.GetButton("Cancel"));
    // No new event is injected: GetButtonDown falls back by itself, while GetButton stays true
    // until the release.
    input.BeginFrame();
    EXPECT_FALSE(input.GetButtonDown("Cancel"));
    EXPECT_TRUE(input.GetButton("Cancel"));
    input.SetButton("Cancel", false);
    input.BeginFrame();
    EXPECT_FALSE(input.GetButton("Cancel"));
}

// A claimed finger stays claimed through its release and no longer: the next press of the
// same finger is the game's again. A finger that is not down cannot be claimed.
TEST(InputTest, AClaimLastsUntilTheFingerLifts) {
    Input input;
    // This claim must be ignored and not remembered, or the press that follows would start out
    // claimed.
    input.Claim(0);  // not down
    input.Press({10, 20});
    input.BeginFrame();
    EXPECT_FALSE(input.IsClaimed(0));
    input.Claim(0);
    // A second finger shows that a claim covers one finger and not the whole input.
    input.Press({50, 50}, 1);
    input.BeginFrame();
    EXPECT_TRUE(input.IsClaimed(0));
    EXPECT_FALSE(input.IsClaimed(1));
    input.Release(0);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.IsClaimed(0)) << "the release is still the claimer's";
    input.Press({10, 20});
    input.BeginFrame();
    // The ended touch of finger 0 has been dropped and its new press is listed after finger 1,
    // hence index 1.
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(input.IsClaimed(0));
}

}  // namespace
}  // namespace engine
