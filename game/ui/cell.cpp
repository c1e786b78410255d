#include "game/ui/cell.h"

namespace game {

void Cell::Awake() {
    if (button) _connections += button->onClick.Subscribe<&Cell::OnButtonClicked>(this);
}

}  // namespace game
