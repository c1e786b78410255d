#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"

namespace tinygltf {
class Model;
}

// Not part of the render interface: how the model reader takes numbers out of a glTF buffer.
namespace engine::render::detail {

// The accessor's elements as floats, `width` components each (normalised integers become
// [0, 1], plain integers keep their value), after checking that every byte read lies in
// its buffer: a damaged file fails here rather than reading past its end. `what` starts
// every error ("mesh 'Hero' primitive 0 POSITION").
Result<std::vector<float>> ReadAccessor(const tinygltf::Model& model, int index, int width,
                                        const std::string& what);

}  // namespace engine::render::detail
