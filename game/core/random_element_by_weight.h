#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace game {

// Weighted choice: walks the items in order and returns the first whose running sum of weights
// reaches total x r. An item of weight 0 is never chosen while another weighs more (a draw of
// exactly 0 would otherwise pick a weightless first item); with all weights 0 the first item is.
// None for an empty list, or when rounding keeps the last sum below.
template <class T, class WeightSelector>
std::optional<T> RandomElementByWeight(const std::vector<T>& items, WeightSelector weightSelector,
                                       float r) {
    float total = 0.0f;
    for (const T& item : items) total += weightSelector(item);
    if (items.empty()) return std::nullopt;
    if (total <= 0.0f) return items.front();
    const float threshold = total * r;
    float running = 0.0f;
    for (const T& item : items) {
        const float weight = weightSelector(item);
        running += weight;
        if (weight > 0.0f && running >= threshold) return item;
    }
    return std::nullopt;
}

// The same with r drawn uniformly from [0, 1].
template <class T, class WeightSelector>
std::optional<T> RandomElementByWeight(const std::vector<T>& items, WeightSelector weightSelector,
                                       engine::Random& random) {
    return RandomElementByWeight(items, weightSelector, random.Value());
}

}  // namespace game
