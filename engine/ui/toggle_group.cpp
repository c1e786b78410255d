/*
 * Keeps a group's toggles as handles and works only on those that still resolve. Switching off
 * goes through each toggle's own SetIsOn, so the group stores no on or off state itself.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> live;
    for (const Handle<Toggle>& handle : toggles_) {
        if (Toggle* toggle = handle.Get()) live.push_back(toggle);
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Handles that no longer resolve are dropped here, and registering a toggle twice leaves one
    // entry.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(toggle)) == toggles_.end()) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, Handle<Toggle>(toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Live() returns a new list, so a listener that registers or unregisters toggles does not
    // disturb this loop.
    for (Toggle* other : Live()) {
        if (other != &toggle) other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Live()) {
        if (toggle->isOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* toggle : Live()) toggle->SetIsOn(false);
}

}  // namespace engine::ui
