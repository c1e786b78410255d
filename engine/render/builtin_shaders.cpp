/*
 * Builds the table of shaders, each a name, a blend mode and a sheet of default property values,
 * and finds them by name. The sheets are layered: a function takes a simpler sheet by value and
 * adds to it, so a property added to UnlitProperties also reaches Lit, Character and Hair.
 * Particles and Vignette start from an empty sheet and do not inherit it. The table is built on
 * the first request and shared by all later ones.
 */
#include "engine/render/builtin_shaders.h"

#include <array>
#include <string>

#include "engine/render/material.h"

namespace engine::render {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClear{0, 0, 0, 0};

// Declares the pair a texture needs: "_MainTex" also gets "_MainTex_ST", which starts at the
// material's unit tiling.
void AddTexture(PropertySheet& sheet, const std::string& name) {
    sheet.SetTexture(name, "white");
    sheet.SetVector(name + "_ST", Material::kUnitTiling);
}

PropertySheet UnlitProperties() {
    PropertySheet sheet;
    sheet.SetColor("_MainColor", kWhite);
    AddTexture(sheet, "_MainTex");
    return sheet;
}

PropertySheet LitProperties() {
    PropertySheet sheet = UnlitProperties();
    sheet.SetFloat("_MainTextureWeight", 1.0f);
    sheet.SetFloat("_Specular", 0.0f);
    sheet.SetFloat("_ShadowIntensity", 1.0f);
    sheet.SetFloat("_LodFade", 1.0f);
    return sheet;
}

PropertySheet CharacterBaseProperties() {
    PropertySheet sheet = LitProperties();
    for (const char* texture : {"_DetailTex", "_NormalTex", "_ReflectionTex"}) {
        AddTexture(sheet, texture);
    }
    sheet.SetColor("_CameraDistGradientColor", kClear);
    sheet.SetFloat("_Reflectivity", 0.0f);
    sheet.SetFloat("_CameraDistGradientStart", 0.0f);
    sheet.SetFloat("_CameraDistGradientEnd", 100.0f);
    return sheet;
}

// One numbered set of the painted pattern and of the attached-object pattern.
void AddLayerSet(PropertySheet& sheet, const std::string& n) {
    // The set's number ends each property name, and a texture's "_ST" follows it: for "01" this
    // makes "_Layer_Amount_01", "_Layer_Texture_01" and "_Layer_Texture_01_ST".
    sheet.SetFloat("_Layer_Amount_" + n, 0.0f);
    AddTexture(sheet, "_Layer_Texture_" + n);
    for (const char* color : {"_Layer_FirstColor_", "_Layer_SecondColor_", "_Layer_BGColor_"}) {
        // The sum is a std::string only because n is one; two plain literals could not be added
        // this way.
        sheet.SetColor(color + n, kWhite);
    }
    for (const char* vector : {"_Layer_FirstScaleSpeed_", "_Layer_SecondScaleSpeed_"}) {
        sheet.SetVector(vector + n, Vector4{1, 1, 0, 0});
    }
    for (const char* name : {"_Layer_MaskPower_", "_Layer_MaskColorPower_"}) {
        sheet.SetFloat(name + n, 1.0f);
    }
    for (const char* name :
         {"_Layer_AddAlpha_", "_Layer_ColorAlphaAmount_", "_Layer_ShadeAmount_"}) {
        sheet.SetFloat(name + n, 0.0f);
    }

    sheet.SetFloat("_LayerLit_Amount_" + n, 0.0f);
    for (const char* texture : {"_LayerLit_Texture_", "_LayerLit_SecondTexture_"}) {
        AddTexture(sheet, texture + n);
    }
    sheet.SetColor("_LayerLit_Color_" + n, kWhite);
    sheet.SetColor("_LayerLit_AddColor_" + n, kClear);
    sheet.SetFloat("_LayerLit_MaskPower_" + n, 1.0f);
    sheet.SetFloat("_LayerLit_AddAlpha_" + n, 0.0f);
}

PropertySheet CharacterProperties() {
    PropertySheet sheet = CharacterBaseProperties();
    AddLayerSet(sheet, "01");
    AddLayerSet(sheet, "02");
    // Set once, outside AddLayerSet: its "02" is a fixed part of the name, and no "01" counterpart
    // is declared.
    sheet.SetColor("_StoneCol02", kWhite);
    return sheet;
}

PropertySheet HairProperties() {
    PropertySheet sheet = LitProperties();
    sheet.SetFloat("_Dissolution", 0.0f);
    sheet.SetFloat("_HairMaskOpacity", 0.0f);
    sheet.SetVector("_HairMaskPlain", Vector4{0, 1, 0, 0});
    return sheet;
}

// Tinted through "_TintColor"; the sheet has no "_MainColor", unlike those built on
// UnlitProperties.
PropertySheet ParticleProperties() {
    PropertySheet sheet;
    sheet.SetColor("_TintColor", kWhite);
    AddTexture(sheet, "_MainTex");
    return sheet;
}

// A post-process pass: "_MainTex" is the camera's picture.
PropertySheet VignetteProperties() {
    PropertySheet sheet;
    AddTexture(sheet, "_MainTex");
    sheet.SetColor("_VignetteColor", {0, 0, 0, 1});
    sheet.SetFloat("_VignetteStrength", 0.25f);
    sheet.SetFloat("_VignetteStart", 0.5f);
    sheet.SetFloat("_VignetteEnd", 1.4f);
    return sheet;
}

}  // namespace

const std::vector<Shader>& BuiltinShaders() {
    // A constant local static, so the vector never reallocates and the pointers FindShader gives
    // out stay good until the program's static objects are destroyed.
    static const std::vector<Shader> shaders = {
        Shader("Lit", BlendMode::Opaque, LitProperties()),
        Shader("Unlit", BlendMode::Opaque, UnlitProperties()),
        Shader("Character", BlendMode::Opaque, CharacterProperties()),
        Shader("Hair", BlendMode::Opaque, HairProperties()),
        Shader("Particles", BlendMode::Additive, ParticleProperties()),
        Shader("Vignette", BlendMode::Opaque, VignetteProperties()),
    };
    return shaders;
}

const Shader* FindShader(std::string_view name) {
    // The match is exact, case included: "lit" does not find "Lit". With so few entries a walk
    // through the table is enough.
    for (const Shader& shader : BuiltinShaders()) {
        if (shader.name() == name) return &shader;
    }
    return nullptr;
}

}  // namespace engine::render
