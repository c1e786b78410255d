#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// Raises onClick when a finger presses and releases it without leaving it, while it is
// interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine::ui
