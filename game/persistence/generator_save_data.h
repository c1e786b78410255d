/*
 * Plain records stored as JSON through Reflect: the quoted names are the stored field names, so
 * renaming one loses touch with values already saved.
 */
#pragma once

#include <vector>

#include "game/core/e_element.h"

// The element generator's memory of past levels.
namespace game::save {

struct GeneratorData {
    EElement element{};
    int weight = 0;

    template <class V>
    void Reflect(V& v) {
        v("element", element);
        v("weight", weight);
    }
};

struct GeneratorCombinationData {
    std::vector<EElement> elements;

    template <class V>
    void Reflect(V& v) {
        v("elements", elements);
    }
};

}  // namespace game::save
