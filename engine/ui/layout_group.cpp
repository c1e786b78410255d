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
    const int index = static_cast<int>(childAlignment);
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

Vector2 LayoutGroup::InnerSize() const {
    const RectTransform* own = GetComponent<RectTransform>();
    const Vector2 size = own != nullptr ? own->rect().size() : Vector2(0.0f);
    return {size.x - PaddingTotal(0), size.y - PaddingTotal(1)};
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0.0f;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = offset + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1.0f;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -(offset + size * (1.0f - child.pivot.y));
    }
}

}  // namespace engine::ui
