#pragma once

#include <string_view>
#include <vector>

#include "engine/render/shader.h"

namespace engine::render {

// The shader programs the engine ships, by the names materials give:
//   "Lit"       a directional light, ambient and fog; "_MainColor", "_MainTex", "_LodFade"
//   "Unlit"     colour times texture, no light
//   "Character" the fighters' body: the lit base plus two numbered sets ("01", "02") of the
//               painted ("_Layer_...") and attached ("_LayerLit_...") element layers
//   "Hair"      the lit base plus a dissolve and a cut plane ("_HairMaskPlain")
//   "Particles" camera-facing quads, additive, tinted by each particle's colour
//   "Vignette"  a camera's post-process pass: the picture shaded towards "_VignetteColor" by
//               "_VignetteStrength" between the rim distances "_VignetteStart" and
//               "_VignetteEnd" (0 centre, 1 mid-edge, 1.41 corner)
// Textures default to "white"; each also declares its tiling and offset as name + "_ST".
const std::vector<Shader>& BuiltinShaders();
// Null for a name no built-in shader has.
const Shader* FindShader(std::string_view name);

}  // namespace engine::render
