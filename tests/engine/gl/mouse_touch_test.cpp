/*
 * Checks that the left mouse button acts as a single finger in the world's touch input. Send hands
 * a made-up SDL event to MouseTouch, and Frame steps the world and returns the one touch it should
 * then hold. The hidden window supplies the size needed to turn window rows into screen height.
 */
#include "engine/gl/mouse_touch.h"

#include <SDL.h>

#include "engine/core/world.h"
#include "gl_test_context.h"

namespace engine::gl {
namespace {

// The test window is 64 x 64: window y 0 is the top row, screen y 63.5 its centre's pixel.
class GlMouseTouchTest : public testing::GlTest {
protected:
    void Send(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        // Motion and button events keep x and y in different members of the union, so each kind
        // fills its own.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        touch.Handle(event, window_->native());
    }

    const Touch& Frame() {
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(world.input().touchCount(), 1);
        return world.input().GetTouch(0);
    }

    World world;
    // Declared after the world, since it is built from that world's input.
    MouseTouch touch{world.input()};
};

TEST_F(GlMouseTouchTest, PressDragAndReleaseAreOneFingerWithYFromTheBottom) {
    Send(SDL_MOUSEBUTTONDOWN, 10, 0);
    const Touch& began = Frame();
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_EQ(began.position, Vector2(10.5f, 63.5f));

    Send(SDL_MOUSEMOTION, 30, 40);
    const Touch& moved = Frame();
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // Row 40 of 64 becomes 64 - 40 - 0.5 = 23.5, and column 30 becomes 30.5, the middle of the
    // pixel.
    EXPECT_EQ(moved.position, Vector2(30.5f, 23.5f));

    Send(SDL_MOUSEBUTTONUP, 32, 40);
    const Touch& ended = Frame();
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    // The release carries its own position, which replaces the 30.5 of the last move.
    EXPECT_EQ(ended.position.x, 32.5f);
    world.Step(1.0f / 60.0f);
    // An ended touch is still listed in the frame it ends and is gone after the next.
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(GlMouseTouchTest, MovesWithoutAPressAndOtherButtonsAreNoTouch) {
    Send(SDL_MOUSEMOTION, 5, 5);
    Send(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.input().touchCount(), 0);
    EXPECT_FALSE(touch.down());
}

TEST_F(GlMouseTouchTest, LiftingEndsAFingerThatIsDown) {
    Send(SDL_MOUSEBUTTONDOWN, 5, 5);
    Frame();
    // Ends the touch without any mouse event.
    touch.Lift();
    EXPECT_EQ(Frame().phase, TouchPhase::Ended);
    EXPECT_FALSE(touch.down());
}

}  // namespace
}  // namespace engine::gl
