/*
 * Bumps the shared layout version on enable and on disable alike.
 */
#include "engine/ui/layout_input.h"

#include "engine/ui/layout_version.h"

namespace engine::ui {

void LayoutInput::OnEnable() {
    MarkLayoutChanged();
}

void LayoutInput::OnDisable() {
    MarkLayoutChanged();
}

}  // namespace engine::ui
