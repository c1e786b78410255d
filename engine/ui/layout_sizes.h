#pragma once

namespace engine::ui {

class RectTransform;

// How big an element would like to be along one axis: at least min, ideally preferred, and
// its share (by weight) of any room left over.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Implemented by components whose content has a natural size: texts, layout groups.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSizes CalculateLayoutSizes(int axis) const = 0;
};

// What an element asks of the group it sits in along one axis (0 = x, 1 = y): from the first
// enabled source on its object, overridden by whatever a LayoutElement there sets.
LayoutSizes LayoutSizesOf(const RectTransform& element, int axis);
// Whether a group lays the element out at all (an enabled LayoutElement can opt it out).
bool TakesPartInLayout(const RectTransform& element);

}  // namespace engine::ui
