#pragma once

#include "engine/render/property_sheet.h"

namespace engine::render {

// Values one renderer draws with on top of its shared materials, without instantiating them:
// many pick-ups share one material and each tints itself through its own block.
class MaterialPropertyBlock : public PropertySheet {};

}  // namespace engine::render
