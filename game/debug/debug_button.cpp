#include "game/debug/debug_button.h"

#include "engine/core/game_object.h"
#include "engine/platform/trace.h"

namespace game {

void DebugButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        _connections += button->onClick.Subscribe<&DebugButton::OnClick>(this);
    }
}

void DebugButton::OnClick() {
    DebugTools* target = tools.get();
    if (target == nullptr || operation == nullptr) return;
    // Before the operation: a level it loads or a save it wipes comes after the press.
    engine::Trace::Write("debug", gameObject().name());
    (target->*operation)();
}

}  // namespace game
