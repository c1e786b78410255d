#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

// A switch: a click flips isOn and raises onValueChanged with the new value. Its graphic (a
// check mark, a knob) is shown exactly while it is on. In a group, switching one on switches
// the others off, and a group that does not allow switching off keeps its last one on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;
    Handle<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Changes the value without raising onValueChanged (setting up a screen from saved data).
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine::ui
