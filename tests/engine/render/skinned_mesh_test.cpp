/*
 * Checks PoseMesh, which moves a model's vertices by its bones' current placements. Each vertex is
 * taken into a bone's space by the inverse bind pose, placed by that bone, and blended with its
 * other bones by weight. One small model serves both tests: posed with its weights, and stripped
 * of them to act as a rigid mesh.
 */
#include "engine/render/skinned_mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

// Two bones bound at the origin and one unit up; three vertices: one on each bone, one
// shared half and half.
SkinnedMesh TwoBoneModel() {
    SkinnedMesh model;
    model.mesh.positions = {{1, 0, 0}, {1, 2, 0}, {1, 1, 0}};
    model.mesh.normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    model.mesh.indices = {0, 1, 2};
    // Each entry holds four bone indices and then their four weights. The weights sum to 1, and an
    // unused slot has weight 0, so its index of 0 has no effect.
    model.vertexBones = {{{0, 0, 0, 0}, {1, 0, 0, 0}},
                         {{1, 0, 0, 0}, {1, 0, 0, 0}},
                         {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}};
    // Undoes the second bone's bind placement one unit up: the vertex at (1, 2, 0) becomes (1, 1,
    // 0) relative to that bone.
    model.inverseBindPoses = {Matrix4(1.0f), glm::translate(Matrix4(1.0f), Vector3(0, -1, 0))};
    return model;
}

// Compares with a tolerance because a 90 degree rotation in floats leaves tiny remainders where
// zeros are expected.
void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(SkinnedMeshTest, EachVertexFollowsItsBonesByTheirWeights) {
    const Matrix4 bindOfSecond = glm::translate(Matrix4(1.0f), Vector3(0, 1, 0));
    // The second bone turned a quarter round z at its joint: x goes to y.
    const Matrix4 turned =
        bindOfSecond * glm::rotate(Matrix4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));
    struct Case {
        const char* name;
        std::vector<Matrix4> placements;
        Vector3 first, second, shared, secondNormal;
    };
    // For the turned bone, (1, 2, 0) becomes (1, 1, 0) in bone space, turns to (-1, 1, 0) and is
    // raised to (-1, 2, 0). The shared vertex stays at (1, 1, 0) by the first bone and goes to (0,
    // 2, 0) by the second, so half of each gives (0.5, 1.5, 0). Normals turn but do not shift.
    const Case cases[] = {
        {"at the bind pose nothing moves",
         {Matrix4(1.0f), bindOfSecond},
         {1, 0, 0},
         {1, 2, 0},
         {1, 1, 0},
         {1, 0, 0}},
        {"both bones lifted",
         {glm::translate(Matrix4(1.0f), Vector3(0, 3, 0)),
          glm::translate(Matrix4(1.0f), Vector3(0, 4, 0))},
         {1, 3, 0},
         {1, 5, 0},
         {1, 4, 0},
         {1, 0, 0}},
        {"the second bone turned",
         {Matrix4(1.0f), turned},
         {1, 0, 0},
         {-1, 2, 0},
         {0.5f, 1.5f, 0},
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Mesh posed = PoseMesh(TwoBoneModel(), c.placements);
        ExpectNear(posed.positions[0], c.first, c.name);
        ExpectNear(posed.positions[1], c.second, c.name);
        ExpectNear(posed.positions[2], c.shared, c.name);
        ExpectNear(posed.normals[1], c.secondNormal, c.name);
    }
}

TEST(SkinnedMeshTest, ARigidModelComesBackAsItIs) {
    SkinnedMesh hat = TwoBoneModel();
    // Having no vertex bones is what marks the model as rigid, since its inverse bind poses
    // remain. The placements are then ignored, even one that moves by 5, and the positions can be
    // compared exactly.
    hat.vertexBones.clear();
    const Mesh posed =
        PoseMesh(hat, {glm::translate(Matrix4(1.0f), Vector3(5, 5, 5)), Matrix4(1.0f)});
    EXPECT_EQ(posed.positions, hat.mesh.positions);
}

}  // namespace
}  // namespace engine::render
