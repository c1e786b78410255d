/*
 * Gives layout groups their shared steps: collecting the children that take part, measuring the
 * room inside the padding and writing a child's rectangle one axis at a time. LayoutChildren
 * refills one member list, so a reference kept from an earlier call shows the latest contents.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    for (Transform* child : transform().children()) {
        auto* element = child->gameObject().GetComponent<RectTransform>();
        if (element != nullptr && TakesPartInLayout(*element)) children_.push_back(element);
    }
    return children_;
}

float LayoutGroup::AlignmentOn(int axis) const {
    const int index = static_cast<int>(childAlignment_);
    // The enumerators run row by row, three to a row, and this depends on that order: MiddleRight
    // is 5, so x gets 5 % 3 = 2, or 1.0, and y gets 5 / 3 = 1, or 0.5.
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

Vector2 LayoutGroup::InnerSize() const {
    const RectTransform* own = GetComponent<RectTransform>();
    const Vector2 size = own != nullptr ? own->rect().size() : Vector2(0.0f);
    return {size.x - PaddingTotal(0), size.y - PaddingTotal(1)};
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
    Vector2 anchorMin = child.anchorMin();
    Vector2 anchorMax = child.anchorMax();
    Vector2 sizeDelta = child.sizeDelta();
    Vector2 position = child.anchoredPosition();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        position.x = offset + size * child.pivot().x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        // Offsets count down from the top while y grows upwards, hence the minus: offset 10, size
        // 40 and pivot 0.5 give -30.
        position.y = -(offset + size * (1.0f - child.pivot().y));
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

}  // namespace engine::ui
