/*
 * Works out one state from pointer events, the interactable flag and the canvas groups above, and
 * tints the target graphic by it. The handlers update two flags and call ApplyTint, which derives
 * the state afresh; LateUpdate repeats that for changes that bring no event.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine::ui {

const Color& ColorBlock::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlightedColor;
        case SelectionState::Pressed: return pressedColor;
        case SelectionState::Disabled: return disabledColor;
        case SelectionState::Normal: break;
    }
    return normalColor;
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Forgets the press, so unlocking under a held finger shows Highlighted rather than Pressed.
    if (!interactable) pointerDown_ = false;
    ApplyTint();
}

bool Selectable::isInteractable() const {
    return interactable_ && InheritedGroupState(gameObject()).interactable;
}

// The order decides: a lock outranks the finger. A finger that slides off leaves pointerDown_ set,
// so sliding back on shows Pressed again.
SelectionState Selectable::currentState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (isInteractable()) pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Both flags go, so enabling it again does not start out pressed or highlighted.
    pointerDown_ = false;
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(colors.For(currentState()));
}

}  // namespace engine::ui
