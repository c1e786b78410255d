/*
 * Measures a row or column from its children and places them in two passes, first along the main
 * axis, then across it. Measuring and placing both read ChildSizes, so the size a group reports
 * follows the same rules as the layout it makes. The main pass gathers all sizes before it places
 * anything, because each length depends on the sums.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool controls = axis == 0 ? childControlWidth_ : childControlHeight_;
    // A child whose size is not controlled reports its current size as both minimum and preferred
    // with no weight, so it can neither shrink nor grow.
    if (!controls) {
        const float size = child.rect().size()[axis];
        return {size, size, 0.0f};
    }
    LayoutSizes sizes = LayoutSizesOf(child, axis);
    const bool expands = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    if (expands) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::CalculateLayoutSizes(int axis) const {
    const std::vector<RectTransform*>& children = LayoutChildren();
    LayoutSizes total;
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (axis == mainAxis_) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // Three children have two gaps. With preferred 100 each, spacing 10 and padding 5 on both
    // sides, the group prefers 300 + 20 + 10 = 330.
    const float gaps =
        axis == mainAxis_ && !children.empty() ? spacing_ * float(children.size() - 1) : 0.0f;
    total.min += PaddingTotal(axis) + gaps;
    total.preferred += PaddingTotal(axis) + gaps;
    return total;
}

void LinearLayoutGroup::SetLayout() {
    const std::vector<RectTransform*>& children = LayoutChildren();
    if (children.empty()) return;
    const Vector2 inner = InnerSize();
    LayOutAlongMainAxis(children, inner[mainAxis_]);
    LayOutAcross(children, inner[1 - mainAxis_]);
}

void LinearLayoutGroup::LayOutAlongMainAxis(const std::vector<RectTransform*>& children,
                                            float inner) const {
    const int axis = mainAxis_;
    std::vector<LayoutSizes>& sizes = sizes_;
    sizes.clear();
    LayoutSizes sum;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, axis));
        sum.min += sizes.back().min;
        sum.preferred += sizes.back().preferred;
        sum.flexible += sizes.back().flexible;
    }
    const float gaps = spacing_ * float(children.size() - 1);
    const float room = inner - gaps;
    // Short of room: every child gives up the same fraction of what it has above its minimum.
    const float shrink = sum.preferred > sum.min
                             ? math::Clamp01((room - sum.min) / (sum.preferred - sum.min))
                             : 1.0f;
    // Leftover room per unit of weight: 60 spare over weights 1 and 2 is 20 per unit, so the
    // children gain 20 and 40.
    const float perFlexible =
        room > sum.preferred && sum.flexible > 0.0f ? (room - sum.preferred) / sum.flexible : 0.0f;
    std::vector<float>& lengths = lengths_;
    lengths.clear();
    float used = gaps;
    for (const LayoutSizes& s : sizes) {
        // Minimums 50 and 50 with preferred 100 and 150 in a room of 175 give shrink 75 / 150 =
        // 0.5, so lengths 75 and 100. Below the summed minimums shrink is 0 and the row overflows.
        const float length = room >= sum.preferred ? s.preferred + s.flexible * perFlexible
                                                   : math::Lerp(s.min, s.preferred, shrink);
        lengths.push_back(length);
        used += length;
    }
    // An overflowing row starts at the padding whatever the alignment, since negative leftover
    // counts as zero.
    float offset = PaddingStart(axis) + std::max(0.0f, inner - used) * AlignmentOn(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], axis, offset, lengths[i]);
        offset += lengths[i] + spacing_;
    }
}

void LinearLayoutGroup::LayOutAcross(const std::vector<RectTransform*>& children,
                                     float inner) const {
    const int axis = 1 - mainAxis_;
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float wanted = s.flexible > 0.0f ? inner : std::min(inner, s.preferred);
        // The minimum wins even over the inner size. Then inner - length is negative, and a
        // centred child sticks out equally on both sides.
        const float length = std::max(s.min, wanted);
        const float offset = PaddingStart(axis) + (inner - length) * AlignmentOn(axis);
        PlaceChild(*child, axis, offset, length);
    }
}

}  // namespace engine::ui
