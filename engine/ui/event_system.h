#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

// Turns the frame's touches into pointer events on the user interface: enter and exit as a
// finger moves over elements, down and up, a click when the press and the release land on the
// same element, and begin-drag, drag and end-drag once a finger has moved dragThreshold pixels
// from where it pressed. A drag that starts on something other than what was pressed takes
// the finger away from it (its press ends and it gets no click), so a page can be swiped from
// any button on it. Whatever drives the input (the mouse, a test, the bot) goes this one way.
class EventSystem : public Component {
public:
    float dragThreshold = 10.0f;

    // The live state of a finger that is down, or null.
    const PointerEventData* FindPointer(int pointerId) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Press(PointerEventData& pointer);
    void Move(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool canceled);
    void Hover(PointerEventData& pointer, GameObject* over);
    // What the finger is over now: looked up anew unless neither it nor the interface moved.
    GameObject* HitTest(PointerEventData& pointer);

    std::vector<PointerEventData> pointers_;
};

}  // namespace engine::ui
