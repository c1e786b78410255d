/*
 * Checks the procedural shapes against hand-worked counts, bounds and winding, then the merging
 * and validation of meshes. Shapes supplies one table of shapes and expectations that two tests
 * walk through, so a new shape added there gets both the count and the facing checks. The Mesh
 * tests build on these generators and follow how Append carries over vertices, submeshes and
 * bounds, and what Validate refuses.
 */
#include "engine/render/procedural_meshes.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

// One generated shape with the counts and bounds expected of it. The label goes into failure
// messages, since all shapes share one loop.
struct ShapeCase {
    const char* label;
    Mesh mesh;
    int vertices;
    int triangles;
    Vector3 min, max;
    bool solid;  // closed around the origin, so every face looks away from it
};

std::vector<ShapeCase> Shapes() {
    // Round shapes repeat the seam vertex, so 8 segments make rows of 9. The sphere has 5 rows, 45
    // vertices, and its 4 bands give 2 * 8 * 4 - 2 * 8 = 48 triangles, as the bands at the poles
    // have one triangle per segment. The capsule has 8 rows, 72 vertices, and 7 * 16 - 16 = 96
    // triangles; its height of 3 includes the round ends.
    return {
        {"box", meshes::Box({1, 2, 3}), 24, 12, {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}, true},
        {"plane", meshes::Plane(4, 6, 3), 16, 18, {-2, 0, -3}, {2, 0, 3}, false},
        {"sphere", meshes::Sphere(1, 8, 4), 45, 48, {-1, -1, -1}, {1, 1, 1}, true},
        {"cylinder",
         meshes::Cylinder(0.5f, 2, 8),
         36,
         32,
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f},
         true},
        {"capsule",
         meshes::Capsule(0.5f, 3, 8, 3),
         72,
         96,
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f},
         true},
        {"cone", meshes::Cone(1, 2, 8), 27, 16, {-1, -1, -1}, {1, 1, 1}, true},
    };
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* label) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], 1e-5f) << label << " axis " << axis;
    }
}

TEST(ProceduralMeshesTest, CountsAndBoundsOfEveryShape) {
    for (const ShapeCase& shape : Shapes()) {
        const Mesh& mesh = shape.mesh;
        EXPECT_TRUE(mesh.Validate().ok()) << shape.label << ": " << mesh.Validate().error();
        EXPECT_EQ(mesh.vertexCount(), shape.vertices) << shape.label;
        EXPECT_EQ(mesh.triangleCount(), shape.triangles) << shape.label;
        EXPECT_EQ(mesh.normals.size(), mesh.positions.size()) << shape.label;
        EXPECT_EQ(mesh.uvs.size(), mesh.positions.size()) << shape.label;
        // An assertion, because front() on an empty list is undefined.
        ASSERT_EQ(mesh.colors.size(), mesh.positions.size()) << shape.label;
        EXPECT_EQ(mesh.colors.front(), Color{}) << shape.label;
        ASSERT_EQ(mesh.submeshes.size(), 1u) << shape.label;
        // The single submesh has to span all indices, three per triangle.
        EXPECT_EQ(mesh.submeshes[0].indexCount, 3 * shape.triangles) << shape.label;
        ExpectNear(mesh.bounds.min(), shape.min, shape.label);
        ExpectNear(mesh.bounds.max(), shape.max, shape.label);
    }
}

TEST(ProceduralMeshesTest, TrianglesFaceTheirNormalsAndSolidsFaceOutwards) {
    for (const ShapeCase& shape : Shapes()) {
        const Mesh& mesh = shape.mesh;
        for (const Vector3& normal : mesh.normals) {
            ASSERT_NEAR(glm::length(normal), 1.0f, 1e-5f) << shape.label;
        }
        for (int t = 0; t < mesh.triangleCount(); ++t) {
            const auto i = static_cast<std::size_t>(3 * t);
            const Vector3 a = mesh.positions[mesh.indices[i]],
                          b = mesh.positions[mesh.indices[i + 1]],
                          c = mesh.positions[mesh.indices[i + 2]];
            // The cross product points to the side from which the corners run counter-clockwise,
            // and its length is twice the area.
            const Vector3 facing = glm::cross(b - a, c - a);
            // A collapsed triangle, such as one with two corners on a pole, has no facing to test.
            ASSERT_GT(glm::length(facing), 1e-6f) << shape.label << " triangle " << t;
            // Summing the corner normals gives the average direction, which suits curved faces
            // whose corners differ.
            const Vector3 normals = mesh.normals[mesh.indices[i]] +
                                    mesh.normals[mesh.indices[i + 1]] +
                                    mesh.normals[mesh.indices[i + 2]];
            ASSERT_GT(glm::dot(facing, normals), 0.0f) << shape.label << " triangle " << t;
            if (shape.solid) {
                // a + b + c is three times the face's centre, so a positive product means the face
                // looks away from the origin. The plane passes through the origin and would give
                // 0, hence the solid flag.
                ASSERT_GT(glm::dot(facing, a + b + c), 0.0f) << shape.label << " triangle " << t;
            }
        }
    }
}

TEST(ProceduralMeshesTest, ABoxEnclosesItsVolume) {
    const Mesh box = meshes::Box({1, 2, 3});
    float volume = 0.0f;  // divergence theorem over the closed surface
    for (std::size_t i = 0; i < box.indices.size(); i += 3) {
        // Each triangle spans a signed tetrahedron with the origin, of volume a . (b x c) / 6.
        // They add up to 1 * 2 * 3 = 6, while a box wound inside out would give -6.
        volume +=
            glm::dot(box.positions[box.indices[i]], glm::cross(box.positions[box.indices[i + 1]],
                                                               box.positions[box.indices[i + 2]])) /
            6.0f;
    }
    EXPECT_NEAR(volume, 6.0f, 1e-4f);
}

// The minimum is 3 segments around, 2 rings for a sphere and 1 division for a plane, whose single
// quad has 4 vertices.
TEST(ProceduralMeshesTest, TooFewSegmentsAreRaisedToTheLeastThatMakesAShape) {
    EXPECT_EQ(meshes::Cylinder(1, 1, 0).vertexCount(), meshes::Cylinder(1, 1, 3).vertexCount());
    EXPECT_EQ(meshes::Sphere(1, 1, 1).vertexCount(), meshes::Sphere(1, 3, 2).vertexCount());
    EXPECT_EQ(meshes::Plane(1, 1, 0).vertexCount(), 4);
}

TEST(MeshTest, AppendPlacesTheOtherMeshAndKeepsItsOwnSubmesh) {
    Mesh hat = meshes::Cylinder(0.5f, 0.2f, 8);
    Mesh crown = meshes::Box({0.4f, 0.4f, 0.4f});
    // Colour is stored per vertex, so it is set before the append to mark the crown's vertices and
    // leave the hat's alone.
    crown.SetColor(Color{1, 0, 0, 1});
    hat.Append(crown, glm::translate(Matrix4(1.0f), Vector3{0, 0.3f, 0}));

    EXPECT_TRUE(hat.Validate().ok());
    EXPECT_EQ(hat.vertexCount(), 36 + 24);
    ASSERT_EQ(hat.submeshes.size(), 2u);
    // The hat's 32 triangles fill the first 96 indices, so the crown's 12 triangles start there.
    EXPECT_EQ(hat.submeshes[1].indexStart, 3 * 32);
    EXPECT_EQ(hat.submeshes[1].indexCount, 36);
    EXPECT_EQ(hat.colors.back(), (Color{1, 0, 0, 1}));
    // The crown spans 0.3 - 0.2 to 0.3 + 0.2, so it sets the top at 0.5, while the cylinder's half
    // height of 0.1 sets the bottom.
    EXPECT_NEAR(hat.bounds.max().y, 0.5f, 1e-5f);
    EXPECT_NEAR(hat.bounds.min().y, -0.1f, 1e-5f);
}

// Merging grows the bounds by each part's vertices, also over a mesh whose bounds were never
// worked out.
TEST(MeshTest, AppendGrowsTheBoundsToHoldEveryVertex) {
    Mesh merged;
    // The offsets go right and then left, so the bounds must grow on both sides and keep what they
    // already held.
    for (float x : {0.0f, 10.0f, -10.0f}) {
        merged.Append(meshes::Box({1, 1, 1}), glm::translate(Matrix4(1.0f), Vector3{x, 0, 0}));
    }
    EXPECT_NEAR(merged.bounds.min().x, -10.5f, 1e-5f);
    EXPECT_NEAR(merged.bounds.max().x, 10.5f, 1e-5f);
    EXPECT_NEAR(merged.bounds.max().y, 0.5f, 1e-5f);

    Mesh byHand;
    // The positions are written without RecalculateBounds, so -3 and 2 can reach the merged bounds
    // only from the vertices themselves.
    byHand.positions = {{-3, 0, 0}, {0, 0, 0}, {0, 2, 0}};
    byHand.indices = {0, 1, 2};
    byHand.Append(meshes::Box({1, 1, 1}), glm::translate(Matrix4(1.0f), Vector3{0, 0, 5}));
    EXPECT_NEAR(byHand.bounds.min().x, -3.0f, 1e-5f);
    EXPECT_NEAR(byHand.bounds.max().y, 2.0f, 1e-5f);
    EXPECT_NEAR(byHand.bounds.max().z, 5.5f, 1e-5f);
}

TEST(MeshTest, AppendingToAMeshWithoutSubmeshesKeepsItsOwnTrianglesDrawn) {
    Mesh plain = meshes::Plane(1, 1);
    plain.submeshes.clear();  // one submesh of all its indices
    plain.Append(meshes::Box({1, 1, 1}), Matrix4(1.0f));
    // Append has to turn the implied submesh into a real one first. With the box's range alone in
    // the list, the plane's 6 indices would belong to no submesh.
    ASSERT_EQ(plain.submeshCount(), 2);
    EXPECT_EQ(plain.submesh(0).indexStart, 0);
    EXPECT_EQ(plain.submesh(0).indexCount, 6);
    EXPECT_EQ(plain.submesh(1).indexStart, 6);
    EXPECT_EQ(plain.submesh(1).indexCount, 36);
    EXPECT_TRUE(plain.Validate().ok());
}

TEST(MeshTest, ValidateNamesWhatIsWrong) {
    Mesh mesh = meshes::Box({1, 1, 1});
    mesh.name = "Crate";
    // A box has 24 vertices, so 23 is the last valid index.
    mesh.indices.back() = 99;
    ASSERT_FALSE(mesh.Validate().ok());
    EXPECT_EQ(mesh.Validate().error(), "mesh 'Crate': index 99 past 24 vertices");
    // Rebuilt before each change, so that one fault at a time is tested.
    mesh = meshes::Box({1, 1, 1});
    mesh.uvs.pop_back();
    EXPECT_FALSE(mesh.Validate().ok());
    mesh = meshes::Box({1, 1, 1});
    // The range now ends at 39, past the box's 36 indices.
    mesh.submeshes[0].indexCount += 3;
    EXPECT_FALSE(mesh.Validate().ok());
}

}  // namespace
}  // namespace engine::render
