#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/skinned_mesh.h"

namespace engine::render {

// Reads a binary glTF 2.0 model (.glb) into our own model type: positions, normals, the
// vertex colours times each primitive's base colour (white without either), all primitives
// in one mesh of one submesh. A skinned model's joints are found among boneNames (the rig's
// bones, in its order) by name, so it follows the rig whatever order the file lists them in.
// The file's axes (right-handed, the model facing +z) become ours (left-handed) by mirroring
// x, which keeps the model's left on its left.
//
// Every failure names the file and what is wrong with it: unreadable, not a glTF binary,
// damaged or cut short, a primitive without positions or normals, a joint that is no bone of
// the rig.
Result<SkinnedMesh> ReadGlb(const std::filesystem::path& file,
                            const std::vector<std::string>& boneNames);

}  // namespace engine::render
