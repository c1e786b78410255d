#pragma once

#include "engine/ui/linear_layout_group.h"

namespace engine::ui {

// Children one below the other from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine::ui
