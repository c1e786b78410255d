#pragma once

#include "engine/render/mesh.h"

// The shapes our blocky art is made of. Every shape is centred on the origin with y up, has
// outward normals, uvs, white vertex colours and one submesh. Round shapes take the number of
// segments around y (at least 3) and of rings from pole to pole (at least 2); flat shapes
// have one normal per face, round ones are smooth.
namespace engine::render::meshes {

// 24 vertices, 12 triangles.
Mesh Box(const Vector3& size);
// In the xz plane facing up, cut into subdivisions x subdivisions squares:
// (n + 1)^2 vertices, 2 n^2 triangles.
Mesh Plane(float width, float depth, int subdivisions = 1);
// (rings + 1)(segments + 1) vertices, 2 segments (rings - 1) triangles.
Mesh Sphere(float radius, int segments = 16, int rings = 8);
// Axis along y: 4 (segments + 1) vertices, 4 segments triangles.
Mesh Cylinder(float radius, float height, int segments = 16);
// A cylinder with a hemisphere at each end, height counted from tip to tip (at least the
// diameter). Rings are per hemisphere: 2 (rings + 1)(segments + 1) vertices,
// 4 segments rings triangles.
Mesh Capsule(float radius, float height, int segments = 16, int rings = 4);
// Base below, tip above: 3 (segments + 1) vertices, 2 segments triangles.
Mesh Cone(float radius, float height, int segments = 16);

}  // namespace engine::render::meshes
