/*
 * Turns SDL key events into named button states by a small table: the first press sets the button
 * down, the release sets it up, and auto-repeat and unlisted keys change nothing.
 */
#include "engine/gl/key_buttons.h"

#include <array>
#include <utility>

#include "engine/core/input_buttons.h"

namespace engine::gl {
namespace {

constexpr std::array<std::pair<SDL_Keycode, const char*>, 2> kKeys{
    {{SDLK_SPACE, buttons::kJump}, {SDLK_F1, buttons::kDebugPanel}}};

}  // namespace

void KeyButtons::Handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    if (event.key.repeat != 0) return;
    for (const auto& [key, button] : kKeys) {
        if (event.key.keysym.sym == key) input_.SetButton(button, event.type == SDL_KEYDOWN);
    }
}

}  // namespace engine::gl
