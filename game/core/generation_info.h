#pragma once

#include "game/core/e_element.h"

namespace game {

// One designed element point of a level: whether it holds a target, and an element it must
// always hold (None: the generator chooses).
struct GenerationInfo {
    bool isTarget = false;
    EElement forcedElement = EElement::None;

    template <class V>
    void Reflect(V& v) {
        v("isTarget", isTarget);
        v("forcedElement", forcedElement);
    }
};

}  // namespace game
