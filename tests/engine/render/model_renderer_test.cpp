#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"

namespace engine::render {
namespace {

// Two bones a unit apart along +y; vertex 0 follows the root, vertex 1 the tip, vertex 2 both
// halves.
anim::Armature TwoBoneRig() {
    return anim::Armature(
        {{"root", -1, {0, 0, 0}, {1, 0, 0, 0}}, {"tip", 0, {0, 1, 0}, {1, 0, 0, 0}}});
}

std::shared_ptr<SkinnedMesh> Stick() {
    auto model = std::make_shared<SkinnedMesh>();
    model->mesh.positions = {{0, 0, 0}, {0, 2, 0}, {1, 1, 0}};
    model->mesh.indices = {0, 1, 2};
    model->mesh.RecalculateBounds();
    model->vertexBones = {{{0, 0, 0, 0}, {1, 0, 0, 0}},
                          {{1, 0, 0, 0}, {1, 0, 0, 0}},
                          {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}};
    model->inverseBindPoses = {Matrix4(1.0f), glm::translate(Matrix4(1.0f), Vector3(0, -1, 0))};
    return model;
}

class ModelRendererTest : public ::testing::Test {
protected:
    ModelRendererTest() {
        GameObject& figure = world_.CreateObject("Figure");
        GameObject& root = world_.CreateObject("root");
        root.transform().SetParent(&figure.transform(), false);
        GameObject& tip = world_.CreateObject("tip");
        tip.transform().SetParent(&root.transform(), false);
        tip.transform().SetLocalPosition({0, 1, 0});
        tip_ = &tip.transform();
        renderer_ = &figure.AddComponent<ModelRenderer>();
        renderer_->SetSharedMaterial(std::make_shared<Material>("Character"));
    }

    std::vector<Vector3> DrawnPositions() {
        std::vector<DrawItem> draws;
        renderer_->CollectDraws(draws);
        if (draws.size() != 1) return {};
        std::vector<Vector3> world;
        for (const Vector3& p : draws[0].mesh->positions) {
            world.push_back(Vector3(draws[0].localToWorld * Vector4(p, 1)));
        }
        return world;
    }

    World world_;
    Transform* tip_ = nullptr;
    ModelRenderer* renderer_ = nullptr;
};

TEST_F(ModelRendererTest, TheModelFollowsItsBonesWhereverTheFigureStands) {
    ASSERT_TRUE(renderer_->SetModel(Stick(), TwoBoneRig()));
    struct Case {
        const char* name;
        Vector3 figureAt;
        Vector3 tipAt;  // local to the root
        std::vector<Vector3> drawn;
    };
    for (const Case& c :
         {Case{"at rest", {0, 0, 0}, {0, 1, 0}, {{0, 0, 0}, {0, 2, 0}, {1, 1, 0}}},
          Case{"tip moved", {0, 0, 0}, {2, 1, 0}, {{0, 0, 0}, {2, 2, 0}, {2, 1, 0}}},
          Case{"figure moved", {5, 0, 0}, {0, 1, 0}, {{5, 0, 0}, {5, 2, 0}, {6, 1, 0}}}}) {
        SCOPED_TRACE(c.name);
        renderer_->transform().SetPosition(c.figureAt);
        tip_->SetLocalPosition(c.tipAt);
        const std::vector<Vector3> drawn = DrawnPositions();
        ASSERT_EQ(drawn.size(), c.drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(glm::distance(drawn[i], c.drawn[i]), 0.0f, 1e-4f) << "vertex " << i;
        }
    }
}

TEST_F(ModelRendererTest, EachDrawnPoseIsANewRevisionSoTheBackendUploadsIt) {
    ASSERT_TRUE(renderer_->SetModel(Stick(), TwoBoneRig()));
    std::vector<DrawItem> first, second;
    renderer_->CollectDraws(first);
    const std::uint64_t revision = first.at(0).mesh->revision;
    renderer_->CollectDraws(second);
    EXPECT_NE(second.at(0).mesh->revision, revision);
}

TEST_F(ModelRendererTest, ARigWithoutTheModelsBonesIsRefusedAndDrawsNothing) {
    anim::Armature other(
        {{"root", -1, {0, 0, 0}, {1, 0, 0, 0}}, {"wing", 0, {0, 1, 0}, {1, 0, 0, 0}}});
    const Result<void> set = renderer_->SetModel(Stick(), other);
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find("no bone 'wing' below 'Figure'"), std::string::npos) << set.error();
    EXPECT_FALSE(renderer_->hasModel());
    EXPECT_TRUE(DrawnPositions().empty());
}

TEST_F(ModelRendererTest, ARigidModelIsDrawnAsItStandsAtTheFigure) {
    auto hat = std::make_shared<SkinnedMesh>();
    hat->mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    hat->mesh.indices = {0, 1, 2};
    ASSERT_TRUE(renderer_->SetModel(hat, anim::Armature({})));
    renderer_->transform().SetPosition({0, 3, 0});
    const std::vector<Vector3> drawn = DrawnPositions();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NEAR(glm::distance(drawn[1], Vector3(0, 4, 0)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::render
