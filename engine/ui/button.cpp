/*
 * Passes a click on to onClick, unless the button is inactive, disabled or not interactable at
 * that moment.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && isInteractable()) onClick.Raise();
}

}  // namespace engine::ui
