#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/property_id.h"

namespace engine::render {

// The kinds of value a shader reads by name. A texture is named, not held: the backend finds
// the pixels (a loaded texture or a render texture) by that name when it draws.
enum class PropertyType { Float, Color, Vector, Texture };

using PropertyValue = std::variant<float, Color, Vector4, std::string>;

PropertyType TypeOf(const PropertyValue& value);

// Named shader values: what a material holds, what a property block overrides, and the
// global values every shader can read. Colours and vectors are both four floats to a shader,
// so each reads the other; a float or a texture name reads only as itself. A value that is
// absent, or of another kind, reads as empty: no value from the getters' optional forms.
class PropertySheet {
public:
    struct Entry {
        PropertyId id;
        PropertyValue value;
    };

    void SetFloat(const PropertyId& id, float value) { Set(id, value); }
    void SetColor(const PropertyId& id, const Color& value) { Set(id, value); }
    void SetVector(const PropertyId& id, const Vector4& value) { Set(id, value); }
    void SetTexture(const PropertyId& id, std::string textureName) {
        Set(id, std::move(textureName));
    }
    void Set(const PropertyId& id, PropertyValue value);

    std::optional<float> FindFloat(const PropertyId& id) const;
    std::optional<Color> FindColor(const PropertyId& id) const;
    std::optional<Vector4> FindVector(const PropertyId& id) const;
    std::optional<std::string> FindTexture(const PropertyId& id) const;
    const PropertyValue* Find(const PropertyId& id) const;

    bool Has(const PropertyId& id) const { return Find(id) != nullptr; }
    bool Remove(const PropertyId& id);
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    // In the order the names were first set, which keeps dumps and uploads deterministic.
    const std::vector<Entry>& entries() const { return entries_; }

    // Sets every value of other here, replacing what has the same name.
    void SetAll(const PropertySheet& other);

private:
    // Few names per sheet (tens): a linear walk over hashes beats a map's allocations.
    std::vector<Entry> entries_;
};

}  // namespace engine::render
