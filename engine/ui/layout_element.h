#pragma once

#include "engine/ui/layout_input.h"

namespace engine::ui {

// Overrides what an element asks of its layout group. A negative value leaves that size to
// the element's content; ignoreLayout takes the element out of the group's layout entirely.
class LayoutElement : public LayoutInput {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine::ui
