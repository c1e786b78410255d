#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_type.h"
#include "engine/math/math.h"

// How a mesh of our blocky art is written (type "Mesh"); it loads as one Mesh of one submesh,
// its parts told apart by their vertex colours:
//
//   {"type": "Mesh", "parts": [
//     {"shape": "cylinder", "radius": 0.4, "height": 1.2, "color": [0.8, 0.2, 0.1, 1]},
//     {"shape": "box", "size": [0.9, 0.1, 0.9], "position": [0, 0.65, 0],
//      "rotation": [0, 45, 0], "color": [0.3, 0.3, 0.3, 1]}]}
//
// Shapes: "box" (size), "plane" (size x and z, subdivisions), "sphere" (radius), "cylinder",
// "capsule" and "cone" (radius, height); the round ones take segments and rings. A part is
// placed by position, rotation (Euler degrees) and scale.
//
// A rigid model made elsewhere is named by its file instead, below the assets folder:
//
//   {"type": "Mesh", "file": "characters/hats/cap.glb"}
namespace engine::render {

struct MeshPartData {
    std::string shape;
    Vector3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 16;
    int rings = 0;  // 0: the shape's own default
    int subdivisions = 1;
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // Euler degrees
    Vector3 scale{1, 1, 1};
    Color color;

    template <class V>
    void Reflect(V& v) {
        v("shape", shape);
        v("size", size);
        v("radius", radius);
        v("height", height);
        v("segments", segments);
        v("rings", rings);
        v("subdivisions", subdivisions);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("color", color);
    }
};

struct MeshData {
    std::vector<MeshPartData> parts;
    std::string file;  // a binary glTF model (glb_reader.h)

    template <class V>
    void Reflect(V& v) {
        v("parts", parts);
        v("file", file);
    }
};

std::unique_ptr<assets::AssetType> MakeMeshAssetType();

}  // namespace engine::render
