#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/layout_sizes.h"
#include "engine/ui/layout_version.h"

namespace engine::ui {

class RectTransform;

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const Padding&) const = default;
};

// Base of the groups that arrange their children inside their own rectangle, less the
// padding. Children that are inactive or ignore layout are left alone. A placed child is
// anchored to the group's top-left corner; axis 0 is x (from the left), 1 is y (from the top).
class LayoutGroup : public LayoutInput, public LayoutController, public LayoutSource {
public:
    // Each setter of a group marks the layout changed when the value differs.
    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& padding) { SetLayoutValue(padding_, padding); }
    ChildAlignment childAlignment() const { return childAlignment_; }
    void SetChildAlignment(ChildAlignment alignment) { SetLayoutValue(childAlignment_, alignment); }

protected:
    // The children it places, in order. The list is the group's own, filled again by each
    // call: the layout pass asks for it every frame.
    const std::vector<RectTransform*>& LayoutChildren() const;
    // Where leftover room goes along an axis: 0 before the children, 1 after them.
    float AlignmentOn(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    // The group's own size less the padding.
    Vector2 InnerSize() const;
    // Puts the child at offset from the group's left (axis 0) or top (axis 1) edge.
    static void PlaceChild(RectTransform& child, int axis, float offset, float size);

private:
    Padding padding_;
    ChildAlignment childAlignment_ = ChildAlignment::UpperLeft;
    mutable std::vector<RectTransform*> children_;
};

}  // namespace engine::ui
