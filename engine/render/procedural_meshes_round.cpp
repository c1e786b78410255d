#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/mesh_building.h"
#include "engine/render/procedural_meshes.h"

namespace engine::render::meshes {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// One ring of a shape turned about the y axis: its height, its radius (0 at a pole or tip)
// and the outward normal of the profile there, as (away from the axis, up).
struct ProfileRow {
    float y;
    float radius;
    Vector2 normal;
};

// Revolves the profile, bottom or top first, into rows of segments + 1 vertices (the seam is
// doubled so that uvs wrap). A band next to a zero radius closes as a fan of triangles.
void Revolve(Mesh& mesh, const std::vector<ProfileRow>& rows, int segments) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const ProfileRow& profile = rows[row];
        const Vector2 normal = glm::normalize(profile.normal);
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float x = std::cos(u * kTau), z = std::sin(u * kTau);
            detail::AddVertex(mesh, {x * profile.radius, profile.y, z * profile.radius},
                              {x * normal.x, normal.y, z * normal.x},
                              {u, static_cast<float>(row) / static_cast<float>(rows.size() - 1)});
        }
    }
    const auto at = [&](std::size_t row, int s) {
        return first + static_cast<std::uint32_t>(row * (segments + 1) + s);
    };
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (int s = 0; s < segments; ++s) {
            if (rows[row].radius == 0.0f) {
                detail::AddTriangle(mesh, at(row, s), at(row + 1, s + 1), at(row + 1, s));
            } else if (rows[row + 1].radius == 0.0f) {
                detail::AddTriangle(mesh, at(row, s), at(row, s + 1), at(row + 1, s));
            } else {
                detail::AddQuad(mesh, at(row, s), at(row, s + 1), at(row + 1, s + 1),
                                at(row + 1, s));
            }
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1): a centre and segments rim vertices.
void AddCap(Mesh& mesh, float y, float radius, float facing, int segments) {
    const Vector3 normal{0, facing, 0};
    const std::uint32_t centre = detail::AddVertex(mesh, {0, y, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s < segments; ++s) {
        const float angle = kTau * static_cast<float>(s) / segments;
        const float x = std::cos(angle), z = std::sin(angle);
        detail::AddVertex(mesh, {x * radius, y, z * radius}, normal,
                          {0.5f + 0.5f * x, 0.5f + 0.5f * z});
    }
    for (int s = 0; s < segments; ++s) {
        detail::AddTriangle(mesh, centre, centre + 1 + static_cast<std::uint32_t>(s),
                            centre + 1 + static_cast<std::uint32_t>((s + 1) % segments));
    }
}

// Rows of a half sphere from its equator (at height base) to its pole, upwards or downwards.
void AddHemisphereRows(std::vector<ProfileRow>& rows, float radius, float base, float direction,
                       int rings, bool fromPole) {
    for (int i = 0; i <= rings; ++i) {
        const int step = fromPole ? rings - i : i;
        const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(step) / rings;
        const float out = std::cos(angle), up = std::sin(angle);
        rows.push_back({base + direction * up * radius,
                        step == rings ? 0.0f : out * radius,
                        {out, direction * up}});
    }
}

int Segments(int segments) {
    return std::max(3, segments);
}

}  // namespace

Mesh Sphere(float radius, int segments, int rings) {
    const int n = std::max(2, rings);
    std::vector<ProfileRow> rows;
    for (int i = 0; i <= n; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / n;  // from below
        const float out = std::sin(angle), up = -std::cos(angle);
        rows.push_back({up * radius, (i == 0 || i == n) ? 0.0f : out * radius, {out, up}});
    }
    Mesh mesh;
    Revolve(mesh, rows, Segments(segments));
    return detail::Finish(mesh, "Sphere");
}

Mesh Cylinder(float radius, float height, int segments) {
    const int n = Segments(segments);
    const float half = height * 0.5f;
    Mesh mesh;
    Revolve(mesh, {{-half, radius, {1, 0}}, {half, radius, {1, 0}}}, n);
    AddCap(mesh, -half, radius, -1.0f, n);
    AddCap(mesh, half, radius, 1.0f, n);
    return detail::Finish(mesh, "Cylinder");
}

Mesh Capsule(float radius, float height, int segments, int rings) {
    const int n = std::max(1, rings);
    const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    std::vector<ProfileRow> rows;
    AddHemisphereRows(rows, radius, -straight, -1.0f, n, true);
    AddHemisphereRows(rows, radius, straight, 1.0f, n, false);
    Mesh mesh;
    Revolve(mesh, rows, Segments(segments));
    return detail::Finish(mesh, "Capsule");
}

Mesh Cone(float radius, float height, int segments) {
    const int n = Segments(segments);
    const float half = height * 0.5f;
    // The side's normal leans up by the slope: perpendicular to the line from rim to tip.
    const Vector2 slope{height, radius};
    Mesh mesh;
    Revolve(mesh, {{-half, radius, slope}, {half, 0.0f, slope}}, n);
    AddCap(mesh, -half, radius, -1.0f, n);
    return detail::Finish(mesh, "Cone");
}

}  // namespace engine::render::meshes
