#pragma once

#include <memory>
#include <string>

#include "engine/anim/armature.h"
#include "engine/assets/asset_ref.h"
#include "engine/assets/asset_type.h"

// How a model skinned on a rig is named (type "Model"); it loads as a SkinnedMesh:
//
//   {"type": "Model", "file": "characters/skins/shark.glb", "armature": {"id": "rig/humanoid"}}
//
// The file is a binary glTF below the assets folder (glb_reader.h); its joints are bound by
// name to the armature's bones.
namespace engine::render {

struct ModelData {
    std::string file;
    assets::AssetRef<anim::Armature> armature;

    template <class V>
    void Reflect(V& v) {
        v("file", file);
        v("armature", armature);
    }
};

std::unique_ptr<assets::AssetType> MakeModelAssetType();

}  // namespace engine::render
