#pragma once

#include <vector>

#include "engine/gl/shader_program.h"

namespace engine::gl {

// Every program the backend draws with, by name: one per built-in material shader ("Lit",
// "Unlit", "Character", "Hair", "Particles") and the backend's own ("UI", "Sky", "Depth").
const std::vector<ShaderSource>& ShaderSources();

// Vertex inputs, shared by every mesh program; the placement of each instance takes four
// locations from kModel on.
enum AttributeLocation : unsigned { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kModel = 4 };

}  // namespace engine::gl
