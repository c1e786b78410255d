#pragma once

#include <vector>

#include "engine/ui/layout_group.h"

namespace engine::ui {

// Children in one row (horizontal) or one column (vertical), spacing apart. Where the group
// controls a child's size on an axis it gives it its preferred size, shrinking towards the
// minimum when room runs short and sharing leftover room by flexible weight (force expand
// counts every child as flexible); elsewhere a child keeps its size and is only moved.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    bool childControlWidth() const { return childControlWidth_; }
    bool childControlHeight() const { return childControlHeight_; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetSpacing(float spacing) { SetLayoutValue(spacing_, spacing); }
    void SetChildControlWidth(bool controls) { SetLayoutValue(childControlWidth_, controls); }
    void SetChildControlHeight(bool controls) { SetLayoutValue(childControlHeight_, controls); }
    void SetChildForceExpandWidth(bool expands) { SetLayoutValue(childForceExpandWidth_, expands); }
    void SetChildForceExpandHeight(bool expands) {
        SetLayoutValue(childForceExpandHeight_, expands);
    }

    void SetLayout() override;
    LayoutSizes CalculateLayoutSizes(int axis) const override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void LayOutAlongMainAxis(const std::vector<RectTransform*>& children, float inner) const;
    void LayOutAcross(const std::vector<RectTransform*>& children, float inner) const;

    int mainAxis_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childForceExpandWidth_ = false;
    bool childForceExpandHeight_ = false;
    // Room for a pass's sizes, kept from one frame's pass to the next.
    mutable std::vector<LayoutSizes> sizes_;
    mutable std::vector<float> lengths_;
};

}  // namespace engine::ui
