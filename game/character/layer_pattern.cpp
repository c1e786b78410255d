/*
 * Copies one layer kind's properties from set 01 of a material into a chosen set of another.
 * CopyLayer01 turns the set number into a name suffix, picks the name tables by kind and runs one
 * helper per value type. The helpers join each table prefix with a suffix to get the full property
 * name.
 */
#include "game/character/layer_pattern.h"

#include <string>

#include "engine/render/material.h"

namespace game::layer_pattern {
namespace {

using engine::render::Material;

// Pads to two digits to match the property names: 2 gives "02", 12 gives "12".
std::string SetSuffix(int set) {
    return set < 10 ? "0" + std::to_string(set) : std::to_string(set);
}

template <std::size_t N>
void CopyTextures(const Material& from, Material& to, const std::array<const char*, N>& names,
                  const std::string& set) {
    // Each table entry becomes a std::string here, since a plain const char* cannot be joined to
    // "01" with +.
    for (const std::string name : names) {
        // The source suffix is fixed and only the destination varies: with set "02",
        // _Layer_Texture_01 is read and _Layer_Texture_02 is written.
        to.SetTexture(name + set, from.GetTexture(name + "01"));
        to.SetTextureScaleOffset(name + set, from.GetTextureScaleOffset(name + "01"));
    }
}

template <std::size_t N>
void CopyColors(const Material& from, Material& to, const std::array<const char*, N>& names,
                const std::string& set) {
    for (const std::string name : names) to.SetColor(name + set, from.GetColor(name + "01"));
}

template <std::size_t N>
void CopyVectors(const Material& from, Material& to, const std::array<const char*, N>& names,
                 const std::string& set) {
    for (const std::string name : names) to.SetVector(name + set, from.GetVector(name + "01"));
}

template <std::size_t N>
void CopyFloats(const Material& from, Material& to, const std::array<const char*, N>& names,
                const std::string& set) {
    for (const std::string name : names) to.SetFloat(name + set, from.GetFloat(name + "01"));
}

}  // namespace

void CopyLayer01(const Material& from, Material& to, ELayerType type, int set) {
    const std::string suffix = SetSuffix(set);
    if (type == ELayerType::Light) {
        CopyTextures(from, to, TextureMaterialParametersLight, suffix);
        CopyColors(from, to, ColorMaterialParametersLight, suffix);
        CopyVectors(from, to, VectorMaterialParametersLight, suffix);
        CopyFloats(from, to, FloatMaterialParametersLight, suffix);
    } else {
        // Every kind other than Light takes this branch, which has no vector table and so no
        // CopyVectors call.
        CopyTextures(from, to, TextureMaterialParametersLit, suffix);
        CopyColors(from, to, ColorMaterialParametersLit, suffix);
        CopyFloats(from, to, FloatMaterialParametersLit, suffix);
    }
}

}  // namespace game::layer_pattern
