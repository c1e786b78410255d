#pragma once

#include "engine/ui/layout_input.h"

namespace engine::ui {

// Clips its subtree to its own rectangle: outside it nothing below is drawn or touched (a
// scroller's viewport hides and protects the pages beside the current one).
class RectMask : public LayoutInput {};

}  // namespace engine::ui
