#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace game {

// Weighted choice: walks the items in order and returns the first whose running sum of weights
// reaches total x r. None for an empty list, or when rounding keeps the last sum below.
template <class T, class WeightSelector>
std::optional<T> RandomElementByWeight(const std::vector<T>& items, WeightSelector weightSelector,
                                       float r) {
    float total = 0.0f;
    for (const T& item : items) total += weightSelector(item);
    const float threshold = total * r;
    float running = 0.0f;
    for (const T& item : items) {
        running += weightSelector(item);
        if (running >= threshold) return item;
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
