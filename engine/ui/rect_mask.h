#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// Clips its subtree to its own rectangle: outside it nothing below is drawn or touched (a
// scroller's viewport hides and protects the pages beside the current one).
class RectMask : public Component {};

}  // namespace engine::ui
