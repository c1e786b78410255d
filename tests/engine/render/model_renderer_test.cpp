/*
 * Checks skinned drawing from bone transforms to draw items. The fixture puts a root and tip below
 * a figure in a World and gives the figure a renderer with a material but no model, so a test
 * calls SetModel before drawing. CollectDraws then poses the mesh, and the results are compared in
 * world space through the item's localToWorld. Other tests follow the mesh revision, which tells
 * the backend that vertices changed, and the binding of rig bones to objects by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_scene.h"

namespace engine::render {
namespace {

// Two bones a unit apart along +y; vertex 0 follows the root, vertex 1 the tip, vertex 2 both
// halves.
std::shared_ptr<anim::Armature> TwoBoneRig() {
    // A bone is a name, a parent index, a position local to that parent and a rotation with w
    // first. The parent's index comes before its child's, and -1 marks the root.
    return std::make_shared<anim::Armature>(std::vector<anim::ArmatureBone>{
        {"root", -1, {0, 0, 0}, {1, 0, 0, 0}}, {"tip", 0, {0, 1, 0}, {1, 0, 0, 0}}});
}

std::shared_ptr<SkinnedMesh> Stick() {
    auto model = std::make_shared<SkinnedMesh>();
    model->mesh.positions = {{0, 0, 0}, {0, 2, 0}, {1, 1, 0}};
    model->mesh.indices = {0, 1, 2};
    model->mesh.RecalculateBounds();
    // Four bone indices, then four weights that add up to 1. Unused slots repeat index 0 with
    // weight 0, so they add nothing.
    model->vertexBones = {{{0, 0, 0, 0}, {1, 0, 0, 0}},
                          {{1, 0, 0, 0}, {1, 0, 0, 0}},
                          {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}};
    // An inverse bind pose takes a model-space vertex into its bone's space. The tip rests at y =
    // 1, so vertex 1 at (0, 2, 0) becomes (0, 1, 0) there.
    model->inverseBindPoses = {Matrix4(1.0f), glm::translate(Matrix4(1.0f), Vector3(0, -1, 0))};
    return model;
}

class ModelRendererTest : public ::testing::Test {
protected:
    // The object names must match the names in TwoBoneRig, because bones are looked up by name
    // below the figure. The tip's local position equals its rest position, so the starting pose
    // leaves the model undeformed.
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

    // Returns nothing unless there is exactly one draw, so callers check the size before indexing.
    std::vector<Vector3> DrawnPositions() {
        std::vector<DrawItem> draws;
        renderer_->CollectDraws(draws);
        if (draws.size() != 1) return {};
        std::vector<Vector3> world;
        for (const Vector3& p : draws[0].mesh->positions) {
            // w = 1 lets the matrix's translation apply, which a direction with w = 0 would lose.
            world.push_back(Vector3(draws[0].localToWorld * Vector4(p, 1)));
        }
        return world;
    }

    World world_;
    Transform* tip_ = nullptr;
    ModelRenderer* renderer_ = nullptr;
};

TEST_F(ModelRendererTest, TheModelFollowsItsBonesWhereverTheFigureStands) {
    renderer_->SetModel(Stick(), TwoBoneRig());
    struct Case {
        const char* name;
        Vector3 figureAt;
        Vector3 tipAt;  // local to the root
        std::vector<Vector3> drawn;
    };
    // In "tip moved", vertex 2 at (1, 1, 0) stays put for the root and goes to (1, 0, 0) + (2, 1,
    // 0) = (3, 1, 0) for the tip. Half of each gives (2, 1, 0).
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
    renderer_->SetModel(Stick(), TwoBoneRig());
    std::vector<DrawItem> first, second;
    renderer_->CollectDraws(first);
    // The number is copied before the second call, since both items may point at one mesh that is
    // posed again in place.
    const std::uint64_t revision = first.at(0).mesh->revision;
    renderer_->CollectDraws(second);
    EXPECT_NE(second.at(0).mesh->revision, revision);
}

TEST_F(ModelRendererTest, AFigureTwoCamerasSeeIsPosedOnceAFrame) {
    renderer_->SetModel(Stick(), TwoBoneRig());
    for (const char* name : {"Near Camera", "Far Camera"}) {
        GameObject& eye = world_.CreateObject(name);
        // The first letter picks the distance: the near camera stands at z = -4 and the far one at
        // z = -9, both with the figure in view.
        eye.transform().SetPosition({0, 1, name[0] == 'N' ? -4.0f : -9.0f});
        eye.AddComponent<Camera>();
    }
    std::vector<DrawItem> before;
    renderer_->CollectDraws(before);
    // This direct call sets the baseline. Gather may then raise the revision by one; posing per
    // camera would raise it by two.
    const std::uint64_t revision = before.at(0).mesh->revision;

    const RenderFrame frame = RenderScene(world_).Gather(720, 1280);
    ASSERT_EQ(frame.views.size(), 2u);
    for (const CameraView& view : frame.views) {
        ASSERT_EQ(view.draws.size(), 1u) << "each camera sees the figure";
        EXPECT_EQ(view.draws[0].mesh, frame.views[0].draws[0].mesh) << "one pose for both";
        EXPECT_EQ(view.draws[0].mesh->revision, revision + 1) << "posed once";
    }
}

TEST_F(ModelRendererTest, ARigWithoutTheModelsBonesDrawsNothingAndSaysWhy) {
    renderer_->SetModel(
        Stick(), std::make_shared<anim::Armature>(std::vector<anim::ArmatureBone>{
                     {"root", -1, {0, 0, 0}, {1, 0, 0, 0}}, {"wing", 0, {0, 1, 0}, {1, 0, 0, 0}}}));
    // Binding is called directly to get at the message, which names both the bone and the object
    // searched.
    const Result<void> bound = renderer_->BindBones();
    ASSERT_FALSE(bound);
    EXPECT_NE(bound.error().find("no bone 'wing' below 'Figure'"), std::string::npos)
        << bound.error();
    EXPECT_TRUE(DrawnPositions().empty());
}

// The world already holds a root and a tip below the fixture's figure, so the empty first result
// also shows that the search stays below the renderer's own object.
TEST_F(ModelRendererTest, BonesBuiltAfterTheModelWasGivenAreFoundAtTheFirstFrameDrawn) {
    GameObject& late = world_.CreateObject("Late Figure");
    auto& renderer = late.AddComponent<ModelRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>("Character"));
    renderer.SetModel(Stick(), TwoBoneRig());
    std::vector<DrawItem> before;
    renderer.CollectDraws(before);
    EXPECT_TRUE(before.empty()) << "no rig yet";
    GameObject& root = world_.CreateObject("root");
    root.transform().SetParent(&late.transform(), false);
    GameObject& tip = world_.CreateObject("tip");
    tip.transform().SetParent(&root.transform(), false);
    std::vector<DrawItem> after;
    // No call to BindBones or SetModel comes in between: a failed binding is tried again at the
    // next draw.
    renderer.CollectDraws(after);
    EXPECT_EQ(after.size(), 1u);
}

TEST_F(ModelRendererTest, TheBonesMayBeBelowAnotherObject) {
    GameObject& model = world_.CreateObject("Model");
    model.transform().SetParent(&renderer_->transform(), false);
    auto& child = model.AddComponent<ModelRenderer>();
    child.SetModel(Stick(), TwoBoneRig());
    EXPECT_FALSE(child.BindBones()) << "no bones below the model's own object";
    // Points the bone search at the figure, the model's parent, where root and tip really are.
    child.rig.Bind(renderer_->gameObject());
    EXPECT_TRUE(child.BindBones());
}

TEST_F(ModelRendererTest, ARigidModelIsDrawnAsItStandsAtTheFigure) {
    auto hat = std::make_shared<SkinnedMesh>();
    hat->mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    hat->mesh.indices = {0, 1, 2};
    // Without an armature, bone indices or bind poses the mesh takes the object's transform alone,
    // so vertex 1 goes from y = 1 to 1 + 3 = 4.
    renderer_->SetModel(hat, nullptr);
    renderer_->transform().SetPosition({0, 3, 0});
    const std::vector<Vector3> drawn = DrawnPositions();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NEAR(glm::distance(drawn[1], Vector3(0, 4, 0)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::render
