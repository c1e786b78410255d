#pragma once

#include <memory>

#include "engine/assets/asset_type.h"

// How a material is written (type "Material"); it loads as a shared, read-only Material:
//
//   {"type": "Material", "shader": "Lit", "name": "Fire",
//    "properties": {"_MainColor": [1, 0.45, 0.1, 1], "_Specular": 0.3, "_MainTex": "embers"}}
//
// A property is a number (float), a text (texture name), or an array: [r, g, b] or
// [r, g, b, a] for a colour, [x, y, z, w] for a vector (or a colour the shader declares).
// The shader must be a built-in one, and a property it declares must be of the kind it
// declares.
namespace engine::render {

std::unique_ptr<assets::AssetType> MakeMaterialAssetType();

}  // namespace engine::render
