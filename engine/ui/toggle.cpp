/*
 * Flips an on/off value by click or by call and shows its mark to match. Both setters go through
 * Set, which ignores an unchanged value and tells the group before the listeners. Registration
 * with the group follows enabling and disabling.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before anyone is told, so a callback that sets the same value again returns at once.
    isOn_ = on;
    ShowGraphic();
    if (on && notify) {
        if (ToggleGroup* owner = group()) owner->NotifyToggleOn(*this);
    }
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = Handle<ToggleGroup>(group);
    // A toggle that is not active registers later, in OnEnable.
    if (group != nullptr && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    ToggleGroup* owner = group();
    // Only clicks are held to this; SetIsOn can still switch the toggle off.
    if (isOn_ && owner != nullptr && !owner->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group()) owner->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group()) owner->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

}  // namespace engine::ui
