#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine::render {

// The value a draw reads for a property, first found in: the renderer's property block, the
// material's own values, the global shader values, the shader's defaults; else the kind's zero.
// Globals thus reach every shader property that no material or block set.
class PropertyLookup {
public:
    PropertyLookup(const Material& material, const MaterialPropertyBlock* block,
                   const PropertySheet* globals)
        : material_(material), block_(block), globals_(globals) {}

    float GetFloat(const PropertyId& id) const;
    Color GetColor(const PropertyId& id) const;
    Vector4 GetVector(const PropertyId& id) const;
    std::string GetTexture(const PropertyId& id) const;

private:
    template <class T, class Find>
    bool Overridden(Find find, const PropertyId& id, T& out) const;

    const Material& material_;
    const MaterialPropertyBlock* block_;
    const PropertySheet* globals_;
};

}  // namespace engine::render
