#pragma once

namespace engine::ui {

// A component that places and sizes its object's children (layout groups, the page
// scroller). The layout pass calls it parents first, so each sees its own final size.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout() = 0;
};

}  // namespace engine::ui
