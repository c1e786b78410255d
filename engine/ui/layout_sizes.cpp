/*
 * Works out what an element asks for on one axis, taking the sizes of a source on its object and
 * then the overrides of a LayoutElement. A group can itself be such a source and measure its
 * children through the same function, so nested groups are sized recursively.
 */
#include "engine/ui/layout_sizes.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

const LayoutElement* EnabledLayoutElement(const GameObject& object) {
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    return element != nullptr && element->enabled() ? element : nullptr;
}

}  // namespace

LayoutSizes LayoutSizesOf(const RectTransform& element, int axis) {
    LayoutSizes sizes;
    const GameObject& object = element.gameObject();
    bool found = false;
    object.ForEachComponent<LayoutSource>([&](const LayoutSource& source, Component& component) {
        if (found || !component.enabled()) return;
        sizes = source.CalculateLayoutSizes(axis);
        found = true;
    });
    if (const LayoutElement* wish = EnabledLayoutElement(element.gameObject())) {
        const float min = axis == 0 ? wish->minWidth() : wish->minHeight();
        const float preferred = axis == 0 ? wish->preferredWidth() : wish->preferredHeight();
        const float flexible = axis == 0 ? wish->flexibleWidth() : wish->flexibleHeight();
        // A negative wish counts as unset and keeps the source's value, while zero is a real
        // override.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // A minimum above the preferred size lifts it: 50 and 30 become 50 and 50, so shrinking from
    // preferred to minimum never makes an element larger.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool TakesPartInLayout(const RectTransform& element) {
    if (!element.gameObject().activeSelf()) return false;
    const LayoutElement* wish = EnabledLayoutElement(element.gameObject());
    return wish == nullptr || !wish->ignoreLayout();
}

}  // namespace engine::ui
