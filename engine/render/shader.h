#pragma once

#include <string>
#include <utility>

#include "engine/render/property_sheet.h"

namespace engine::render {

// How a shader's output meets what is already drawn; transparent and additive draws come
// after the opaque ones, farthest first.
enum class BlendMode { Opaque, Transparent, Additive };

// What a shader program declares: its name, how it blends, and the properties it reads with
// the value each has in a material that never set it.
class Shader {
public:
    Shader(std::string name, BlendMode blend, PropertySheet defaults)
        : name_(std::move(name)), blend_(blend), defaults_(std::move(defaults)) {}

    const std::string& name() const { return name_; }
    BlendMode blend() const { return blend_; }
    const PropertySheet& defaults() const { return defaults_; }
    bool Declares(const PropertyId& id) const { return defaults_.Has(id); }

private:
    std::string name_;
    BlendMode blend_;
    PropertySheet defaults_;
};

}  // namespace engine::render
