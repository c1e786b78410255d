#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (tabs, page indicators). Without allowSwitchOff the one
// that is on cannot be clicked off, so one stays on once any has been.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every other toggle of the group off, each raising its change.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<Toggle*> Live() const;

    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
