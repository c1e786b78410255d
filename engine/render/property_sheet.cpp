/*
 * Stores shader values in a flat list, with one entry per name. Set is the path by which values
 * enter, and it searches before it appends, which is what keeps names unique. The typed finders
 * share Find and then check the kind held, converting only between colours and vectors.
 */
#include "engine/render/property_sheet.h"

#include <algorithm>

namespace engine::render {

PropertyType TypeOf(const PropertyValue& value) {
    // Works because PropertyType lists its kinds in the same order as the alternatives of
    // PropertyValue: a Vector4 has index 2, which is PropertyType::Vector. Change both together.
    return static_cast<PropertyType>(value.index());
}

void PropertySheet::Set(const PropertyId& id, PropertyValue value) {
    for (Entry& entry : entries_) {
        if (entry.id == id) {
            // Replacing in place keeps the entry's position, even when the new value is of another
            // kind.
            entry.value = std::move(value);
            return;
        }
    }
    entries_.push_back({id, std::move(value)});
}

const PropertyValue* PropertySheet::Find(const PropertyId& id) const {
    for (const Entry& entry : entries_) {
        // The pointer leads into entries_, so adding or removing an entry can leave it dangling.
        if (entry.id == id) return &entry.value;
    }
    return nullptr;
}

std::optional<float> PropertySheet::FindFloat(const PropertyId& id) const {
    const PropertyValue* value = Find(id);
    if (value == nullptr || !std::holds_alternative<float>(*value)) return std::nullopt;
    return std::get<float>(*value);
}

std::optional<Color> PropertySheet::FindColor(const PropertyId& id) const {
    const PropertyValue* value = Find(id);
    if (value == nullptr) return std::nullopt;
    if (const auto* color = std::get_if<Color>(value)) return *color;
    if (const auto* vector = std::get_if<Vector4>(value)) {
        // Components map by position, x to r through w to a, with no scaling or clamping.
        return Color{vector->x, vector->y, vector->z, vector->w};
    }
    return std::nullopt;
}

std::optional<Vector4> PropertySheet::FindVector(const PropertyId& id) const {
    const PropertyValue* value = Find(id);
    if (value == nullptr) return std::nullopt;
    if (const auto* vector = std::get_if<Vector4>(value)) return *vector;
    if (const auto* color = std::get_if<Color>(value)) {
        return Vector4{color->r, color->g, color->b, color->a};
    }
    return std::nullopt;
}

std::optional<std::string> PropertySheet::FindTexture(const PropertyId& id) const {
    const PropertyValue* value = Find(id);
    if (value == nullptr || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return std::get<std::string>(*value);
}

bool PropertySheet::Remove(const PropertyId& id) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.id == id; }) > 0;
}

void PropertySheet::SetAll(const PropertySheet& other) {
    for (const Entry& entry : other.entries_) Set(entry.id, entry.value);
}

}  // namespace engine::render
