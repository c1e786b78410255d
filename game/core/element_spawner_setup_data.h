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
    ElementSpawnerSetupData(EElement _element, bool _isTarget, int _targetLevel)
        : element(_element), isTarget(_isTarget), targetLevel(_targetLevel) {}

    bool operator==(const ElementSpawnerSetupData&) const = default;
};

}  // namespace game
