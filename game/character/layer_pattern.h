#pragma once

#include <array>

#include "engine/render/property_id.h"
#include "game/core/e_layer_type.h"

namespace engine::render {
class Material;
}

// The body shader holds two numbered sets ("01", "02") of each layer kind's properties. An
// element's pattern is authored as set 01 of its preset's material and copied into whichever
// set of the fighter's material its layer occupies.
namespace game::layer_pattern {

// Set while a layer eases, every frame: named once, so a frame builds no strings.
inline const std::array<engine::render::PropertyId, 2> LayerLightAmount{"_Layer_Amount_01",
                                                                        "_Layer_Amount_02"};
inline const std::array<engine::render::PropertyId, 2> LayerLitAmount{"_LayerLit_Amount_01",
                                                                      "_LayerLit_Amount_02"};
inline constexpr std::array<const char*, 1> TextureMaterialParametersLight{"_Layer_Texture_"};
inline constexpr std::array<const char*, 3> ColorMaterialParametersLight{
    "_Layer_FirstColor_", "_Layer_SecondColor_", "_Layer_BGColor_"};
inline constexpr std::array<const char*, 2> VectorMaterialParametersLight{
    "_Layer_FirstScaleSpeed_", "_Layer_SecondScaleSpeed_"};
inline constexpr std::array<const char*, 5> FloatMaterialParametersLight{
    "_Layer_MaskPower_", "_Layer_AddAlpha_", "_Layer_MaskColorPower_", "_Layer_ColorAlphaAmount_",
    "_Layer_ShadeAmount_"};
inline constexpr std::array<const char*, 2> TextureMaterialParametersLit{
    "_LayerLit_Texture_", "_LayerLit_SecondTexture_"};
inline constexpr std::array<const char*, 2> ColorMaterialParametersLit{"_LayerLit_Color_",
                                                                       "_LayerLit_AddColor_"};
inline constexpr std::array<const char*, 2> FloatMaterialParametersLit{"_LayerLit_MaskPower_",
                                                                       "_LayerLit_AddAlpha_"};

// Copies set 01 of from's properties of the kind into set `set` (1 or 2) of to, textures with
// their tiling.
void CopyLayer01(const engine::render::Material& from, engine::render::Material& to,
                 ELayerType type, int set);

}  // namespace game::layer_pattern
