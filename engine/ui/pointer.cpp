/*
 * Drives the world's input with one finger id and finds named selectables to click. Click first
 * asks FindClickPoint for a point and sends a press and release only if every check passes;
 * otherwise it returns the reason and leaves the input untouched.
 */
#include "engine/ui/pointer.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

void Pointer::PressAt(Vector2 screenPoint) {
    world_.input().Press(screenPoint, fingerId_);
}
void Pointer::MoveTo(Vector2 screenPoint) {
    world_.input().Move(screenPoint, fingerId_);
}
void Pointer::Release() {
    world_.input().Release(fingerId_);
}

void Pointer::ClickAt(Vector2 screenPoint) {
    PressAt(screenPoint);
    Release();
}

Selectable* Pointer::FindSelectable(std::string_view name) const {
    for (Selectable* selectable : world_.FindObjectsOfType<Selectable>()) {
        // Names may repeat: an inactive or disabled match is passed over for a later one that is
        // live.
        if (selectable->gameObject().name() == name && selectable->isActiveAndEnabled()) {
            return selectable;
        }
    }
    return nullptr;
}

Result<Vector2> Pointer::FindClickPoint(std::string_view name) const {
    const std::string quoted = "'" + std::string(name) + "'";
    Selectable* selectable = FindSelectable(name);
    if (selectable == nullptr) return Error{"no active button or toggle named " + quoted};
    if (!selectable->isInteractable()) return Error{quoted + " is not interactable"};
    const RectTransform* element = selectable->GetComponent<RectTransform>();
    if (element == nullptr) return Error{quoted + " has no rectangle on screen"};
    // Only the centre is tested, so an element covered elsewhere still passes.
    const Vector2 centre = element->worldRect().center();
    GameObject* hit = RaycastTopmost(world_, centre);
    // Compares the object that would handle the click, not the one hit, because the topmost hit
    // may be a child of the selectable, such as its label.
    if (FindHandlerObject<PointerClickHandler>(hit) != &selectable->gameObject()) {
        const std::string cover = hit != nullptr ? "'" + hit->name() + "'" : "nothing";
        return Error{quoted + " is covered: a press at its centre reaches " + cover};
    }
    return centre;
}

Result<void> Pointer::Click(std::string_view name) {
    Result<Vector2> point = FindClickPoint(name);
    if (!point) return Error{point.error()};
    ClickAt(point.value());
    return {};
}

}  // namespace engine::ui
