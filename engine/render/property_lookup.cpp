/*
 * Resolves one shader property for one draw. Each getter passes the PropertySheet finder for its
 * type to Overridden, which asks the sheets in order of priority and stops at the first value;
 * after a miss the getter turns to the material's own getter.
 */
#include "engine/render/property_lookup.h"

namespace engine::render {

// The block, then the material's own values, then the globals: the sources that beat the
// shader's defaults.
template <class T, class Find>
bool PropertyLookup::Overridden(Find find, const PropertyId& id, T& out) const {
    for (const PropertySheet* sheet :
         {static_cast<const PropertySheet*>(block_), &material_.properties(), globals_}) {
        // The block and the globals are optional; the material is held by reference, so its sheet
        // is present.
        if (sheet == nullptr) continue;
        // A value of an unreadable kind counts as a miss, so a texture name in the block does not
        // hide a float in the material.
        if (auto value = (sheet->*find)(id)) {
            out = *value;
            return true;
        }
    }
    return false;
}

float PropertyLookup::GetFloat(const PropertyId& id) const {
    float value = 0.0f;
    return Overridden(&PropertySheet::FindFloat, id, value) ? value : material_.GetFloat(id);
}

Color PropertyLookup::GetColor(const PropertyId& id) const {
    Color value;
    return Overridden(&PropertySheet::FindColor, id, value) ? value : material_.GetColor(id);
}

Vector4 PropertyLookup::GetVector(const PropertyId& id) const {
    Vector4 value{0.0f};
    return Overridden(&PropertySheet::FindVector, id, value) ? value : material_.GetVector(id);
}

std::string PropertyLookup::GetTexture(const PropertyId& id) const {
    std::string value;
    return Overridden(&PropertySheet::FindTexture, id, value) ? value : material_.GetTexture(id);
}

}  // namespace engine::render
