#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_type.h"

// How an armature is written (type "Armature"); it loads as an Armature:
//
//   {"type": "Armature",
//    "bones": [{"name": "root"},
//              {"name": "hips", "parent": "root", "position": [0, 1, 0]},
//              {"name": "spine", "parent": "hips", "position": [0, 0.1, 0], "rotation": [0, 0,
//              0]}]}
//
// The first bone is the root and the only one without a parent; every other bone names a
// parent listed before it. Positions and rotations (Euler degrees) are relative to the parent.
namespace engine::anim {

struct ArmatureBoneData {
    std::string name;
    std::string parent;
    std::vector<float> position{0, 0, 0};
    std::vector<float> rotation{0, 0, 0};
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("parent", parent);
        v("position", position);
        v("rotation", rotation);
    }
};

struct ArmatureData {
    std::vector<ArmatureBoneData> bones;
    template <class V>
    void Reflect(V& v) {
        v("bones", bones);
    }
};

std::unique_ptr<assets::AssetType> MakeArmatureAssetType();

}  // namespace engine::anim
