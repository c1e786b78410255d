/*
 * Checks that SDL key events drive the jump button of a world's input. Events are handed to
 * KeyButtons first, and the Step that follows makes them visible as that frame's down and held
 * states. That order lets several events fall into one frame.
 */
#include "engine/gl/key_buttons.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input_buttons.h"
#include "engine/core/world.h"

namespace engine::gl {
namespace {

struct Key {
    Uint32 type;
    SDL_Keycode key;
    Uint8 repeat = 0;
};

// SDL_Event is a union, so it is zeroed first and then only the fields a key event needs are
// filled in.
SDL_Event Event(const Key& key) {
    SDL_Event event{};
    event.type = key.type;
    event.key.keysym.sym = key.key;
    event.key.repeat = key.repeat;
    return event;
}

TEST(KeyButtonsTest, SpaceIsTheJumpButtonPressedOncePerPress) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        bool down;
        bool held;
    };
    const Case cases[] = {
        {"space goes down", {{SDL_KEYDOWN, SDLK_SPACE}}, true, true},
        {"a held key's repeats press nothing", {{SDL_KEYDOWN, SDLK_SPACE, 1}}, false, false},
        {"another key is no button", {{SDL_KEYDOWN, SDLK_a}}, false, false},
        {"a tap between two frames still goes down",
         {{SDL_KEYDOWN, SDLK_SPACE}, {SDL_KEYUP, SDLK_SPACE}},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for every row, so a button left held by one row cannot reach the next.
        World world;
        KeyButtons keys(world.input());
        for (const Key& key : c.keys) keys.Handle(Event(key));
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(world.input().GetButtonDown(buttons::kJump), c.down);
        EXPECT_EQ(world.input().GetButton(buttons::kJump), c.held);
    }
}

TEST(KeyButtonsTest, ReleasingSpaceLetsJumpGoAndTheNextPressGoesDownAgain) {
    World world;
    KeyButtons keys(world.input());
    keys.Handle(Event({SDL_KEYDOWN, SDLK_SPACE}));
    world.Step(1.0f / 60.0f);
    // The repeat arrives while the button is held: it must neither count as a second press nor let
    // the button go.
    keys.Handle(Event({SDL_KEYDOWN, SDLK_SPACE, 1}));
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(world.input().GetButtonDown(buttons::kJump));
    EXPECT_TRUE(world.input().GetButton(buttons::kJump));
    keys.Handle(Event({SDL_KEYUP, SDLK_SPACE}));
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(world.input().GetButton(buttons::kJump));
    keys.Handle(Event({SDL_KEYDOWN, SDLK_SPACE}));
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(world.input().GetButtonDown(buttons::kJump));
}

}  // namespace
}  // namespace engine::gl
