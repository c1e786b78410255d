/*
 * Forwards the button's clicks as the cell's own event.
 */
#include "game/ui/cell.h"

namespace game {

void Cell::Start() {
    if (button) _connections += button->onClick.Subscribe<&Cell::OnButtonClicked>(this);
}

}  // namespace game
