#pragma once

#include "game/core/e_element.h"

namespace game {

// What the generator put at one element point. targetLevel is the 1-based layer slot a target
// fills (0 for non-targets); it may be renumbered after generation.
struct ElementSpawnerSetupData {
    EElement element = EElement::None;
    bool isTarget = false;
    int targetLevel = 0;

    ElementSpawnerSetupData() = default;
    ElementSpawnerSetupData(EElement element_, bool isTarget_, int targetLevel_)
        : element(element_), isTarget(isTarget_), targetLevel(targetLevel_) {}

    bool operator==(const ElementSpawnerSetupData&) const = default;
};

}  // namespace game
