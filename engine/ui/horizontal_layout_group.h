#pragma once

#include "engine/ui/linear_layout_group.h"

namespace engine::ui {

// Children side by side from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine::ui
