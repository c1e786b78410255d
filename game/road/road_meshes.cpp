/*
 * Generates the straight deck and rail meshes from boxes and flat strips. Deck and Rails work out
 * the cross-section and the number of slices, the box and strip helpers cut the long faces at
 * those slices, and AddQuad appends the vertices and indices. The slices are there because a mesh
 * can only bend where it has vertices. Finish must come last, since it records the index count and
 * the bounds.
 */
#include "game/road/road_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::road_meshes {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::render::Mesh;

constexpr Color kAsphalt{0.27f, 0.29f, 0.33f, 1};
constexpr Color kConcrete{0.62f, 0.60f, 0.57f, 1};
constexpr Color kPaint{0.95f, 0.93f, 0.86f, 1};
constexpr Color kRail{0.80f, 0.80f, 0.80f, 1};  // tinted by the rail material
constexpr Color kRailTop{0.96f, 0.96f, 0.96f, 1};
// Raises the paint above the deck's top at y = 0, as two faces in the same plane would flicker
// against each other.
constexpr float kPaintLift = 0.01f;
constexpr float kLineWidth = 0.14f;
constexpr float kDashLength = 2.5f;
constexpr float kDashSpacing = 6.0f;

// A quad facing normal, whichever way round its corners were given.
void AddQuad(Mesh& mesh, const Vector3 (&corners)[4], const Vector3& normal, const Color& color) {
    // Taken before the corners are pushed: indices count from the start of the whole mesh, not of
    // this quad. Corners are not shared between quads, so each face keeps its own flat normal and
    // colour.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector3& corner : corners) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        // World-sized uvs: across the road in u (or up a side), along it in v.
        const float u = std::abs(normal.x) > 0.5f ? corner.y : corner.x;
        mesh.uvs.push_back(Vector2(u, corner.z));
    }
    // The cross product gives the side the corners wind towards. A negative dot with the wanted
    // normal means they wind the other way.
    const Vector3 facing = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const bool flip = glm::dot(facing, normal) < 0;
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        // Flipping swaps corners 1 and 3, so 0 1 2, 0 2 3 becomes 0 3 2, 0 2 1: the same two
        // triangles seen from the other side.
        const std::uint32_t corner = flip && i != 0 ? 4 - i : i;
        mesh.indices.push_back(first + corner);
    }
}

int SliceCount(float segmentLength, float length) {
    // The floor keeps a zero or tiny segment length from dividing by zero or making a huge number
    // of slices.
    const float slice = std::max(segmentLength, 0.1f);
    // The small slack stops a rounding error from adding a slice: 40 / 2 coming out as 20.00001
    // still gives 20, while 41 / 2 gives 21.
    return std::max(1, static_cast<int>(std::ceil(length / slice - 1e-4f)));
}

// A level strip facing up from z0 to z1, cut into slices.
void AddStrip(Mesh& mesh, float xMin, float xMax, float y, float z0, float z1, int slices,
              const Color& color) {
    for (int i = 0; i < slices; ++i) {
        // Both edges are computed from the index, not by adding up steps, so one slice's end is
        // exactly the next one's start and no crack opens between them.
        const float a = z0 + (z1 - z0) * static_cast<float>(i) / static_cast<float>(slices);
        const float b = z0 + (z1 - z0) * static_cast<float>(i + 1) / static_cast<float>(slices);
        AddQuad(mesh, {{xMin, y, a}, {xMin, y, b}, {xMax, y, b}, {xMax, y, a}}, {0, 1, 0}, color);
    }
}

// A box of the given cross-section along the whole length: its long faces in slices, and
// both ends closed.
void AddSlicedBox(Mesh& mesh, Vector2 xRange, Vector2 yRange, float length, int slices,
                  const Color& top, const Color& sides) {
    const auto [x0, x1] = std::pair(xRange.x, xRange.y);
    const auto [y0, y1] = std::pair(yRange.x, yRange.y);
    for (int i = 0; i < slices; ++i) {
        const float a = length * static_cast<float>(i) / static_cast<float>(slices);
        const float b = length * static_cast<float>(i + 1) / static_cast<float>(slices);
        AddQuad(mesh, {{x0, y1, a}, {x0, y1, b}, {x1, y1, b}, {x1, y1, a}}, {0, 1, 0}, top);
        AddQuad(mesh, {{x0, y0, a}, {x1, y0, a}, {x1, y0, b}, {x0, y0, b}}, {0, -1, 0}, sides);
        AddQuad(mesh, {{x0, y0, a}, {x0, y0, b}, {x0, y1, b}, {x0, y1, a}}, {-1, 0, 0}, sides);
        AddQuad(mesh, {{x1, y0, a}, {x1, y1, a}, {x1, y1, b}, {x1, y0, b}}, {1, 0, 0}, sides);
    }
    // The end caps need no slices, as each lies at a single z.
    AddQuad(mesh, {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}}, {0, 0, -1}, sides);
    AddQuad(mesh, {{x0, y0, length}, {x1, y0, length}, {x1, y1, length}, {x0, y1, length}},
            {0, 0, 1}, sides);
}

Mesh& Finish(Mesh& mesh, const char* name) {
    mesh.name = name;
    // One submesh spans every index added so far; quads added after this would be left out of it.
    mesh.submeshes = {{0, static_cast<int>(mesh.indices.size())}};
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

Mesh Deck(const RoadShape& shape, float length) {
    Mesh mesh;
    const int slices = SliceCount(shape.segmentLength, length);
    const float half = shape.roadWidth * 0.5f;
    AddSlicedBox(mesh, {-half, half}, {-shape.deckThickness, 0}, length, slices, kAsphalt,
                 kConcrete);
    // Edge lines just inside the rails.
    const float line = half - shape.railWidth - 0.2f;
    // With the default shape the outer edge of a line is at 3 - 0.3 - 0.2 = 2.5, so the strips
    // cover -2.5 to -2.36 and 2.36 to 2.5.
    AddStrip(mesh, -line, -line + kLineWidth, kPaintLift, 0, length, slices, kPaint);
    AddStrip(mesh, line - kLineWidth, line, kPaintLift, 0, length, slices, kPaint);
    // Centre dashes, each cut like the deck so that it bends with it.
    const int dashSlices = SliceCount(shape.segmentLength, kDashLength);
    // Only whole dashes are laid: a piece of 10 gets one from 3 to 5.5, as the next would end at
    // 11.5. Starting half a spacing in keeps the rhythm across a joint when the piece length is a
    // multiple of the spacing.
    for (float z = kDashSpacing * 0.5f; z + kDashLength <= length; z += kDashSpacing) {
        AddStrip(mesh, -kLineWidth * 0.5f, kLineWidth * 0.5f, kPaintLift, z, z + kDashLength,
                 dashSlices, kPaint);
    }
    return Finish(mesh, "Road Deck");
}

Mesh Rails(const RoadShape& shape, float length) {
    Mesh mesh;
    const int slices = SliceCount(shape.segmentLength, length);
    const float half = shape.roadWidth * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        const float outer = side * half;
        const float inner = side * (half - shape.railWidth);
        // On the left the outer edge is the smaller x (-3 to -2.7), on the right the larger (2.7
        // to 3). The range must ascend, or the side faces would point into the box.
        AddSlicedBox(mesh, {std::min(outer, inner), std::max(outer, inner)}, {0, shape.railHeight},
                     length, slices, kRailTop, kRail);
    }
    return Finish(mesh, "Road Rails");
}

}  // namespace game::road_meshes
