#include "game/ui/ui_screen.h"

#include <string_view>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/type_name.h"
#include "engine/platform/trace.h"

namespace game {
namespace {

// Named by the screen's own class, which is only worked out when a trace is running.
void TraceScreen(const UIScreen& screen, std::string_view state) {
    if (engine::Trace* trace = screen.world().System<engine::Trace>()) {
        trace->Record("screen", engine::ClassName(typeid(screen)), {{"state", state}});
    }
}

}  // namespace

void UIScreen::Show() {
    gameObject().SetActive(true);
    TraceScreen(*this, "shown");
    onShown.Raise();
}

// Hiding a screen that was not shown changes nothing anyone saw, so the trace leaves it out.
void UIScreen::Hide() {
    if (gameObject().activeSelf()) TraceScreen(*this, "hidden");
    gameObject().SetActive(false);
}

}  // namespace game
