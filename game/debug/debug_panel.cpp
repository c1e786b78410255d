/*
 * Flips the panel's contents on its button's press and traces real changes only; whether it is
 * open is read from the contents' own active flag, so no second copy can disagree.
 */
#include "game/debug/debug_panel.h"

#include "engine/core/input_buttons.h"
#include "engine/core/world.h"
#include "engine/platform/trace.h"

namespace game {

void DebugPanel::SetOpen(bool open) {
    if (!contents || isOpen() == open) return;
    contents->SetActive(open);
    engine::Trace::Write("debug", "panel", {{"state", open ? "shown" : "hidden"}});
}

bool DebugPanel::isOpen() const {
    return contents && contents->activeSelf();
}

void DebugPanel::Update() {
    if (world().input().GetButtonDown(engine::buttons::kDebugPanel)) SetOpen(!isOpen());
}

}  // namespace game
