/*
 * Checks how a skinned renderer binds bones by name and turns rigid parts into draw items. Each
 * test binds bones first, then attaches parts that refer to bones and materials by index, and then
 * collects draws directly or through a whole gathered frame. Matrices are read from the bones at
 * collection time, so moving a transform afterwards needs no new binding.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render_fixture.h"

namespace engine::render {
namespace {

// A fighter's rig: Hips with a Spine holding a Head, and a box on each of them.
class SkinnedMeshRendererTest : public testing::RenderFixture {
protected:
    SkinnedMeshRendererTest() {
        fighter.transform().SetPosition({0, 0, 10});
        // Passing false keeps each local pose, so Hips lands on the fighter at z 10 instead of
        // staying at the world origin. With the offsets below, Spine sits 0.5 above Hips and Head
        // 0.5 + 0.6 = 1.1 above it.
        spine.transform().SetParent(&hips.transform(), false);
        head.transform().SetParent(&spine.transform(), false);
        hips.transform().SetParent(&fighter.transform(), false);
        spine.transform().SetLocalPosition({0, 0.5f, 0});
        head.transform().SetLocalPosition({0, 0.6f, 0});
        // Bone paths start below this transform, which is why the tests write "Spine/Head" and not
        // "Hips/Spine/Head".
        body.SetRootBone(&hips.transform());
        body.SetSharedMaterials({lit, std::make_shared<Material>("Character")});
    }

    GameObject& fighter = world.CreateObject("Fighter");
    GameObject& hips = world.CreateObject("Hips");
    GameObject& spine = world.CreateObject("Spine");
    GameObject& head = world.CreateObject("Head");
    SkinnedMeshRenderer& body = fighter.AddComponent<SkinnedMeshRenderer>();
};

TEST_F(SkinnedMeshRendererTest, BonesAreFoundByPathOrByNameBelowTheRoot) {
    ASSERT_TRUE(body.BindBones({"Spine", "Spine/Head"}).ok());
    EXPECT_EQ(body.bone(0), &spine.transform());
    EXPECT_EQ(body.bone(1), &head.transform());
    // Binding again replaces the earlier list, so index 0 now means Head; a bare name is found at
    // any depth.
    ASSERT_TRUE(body.BindBones({"Head"}).ok());
    EXPECT_EQ(body.bone(0), &head.transform());

    // One unknown name fails the whole call, and the error gives both that name and the root
    // searched. An index past the end, such as 5, yields null.
    const Result<void> missing = body.BindBones({"Spine", "Tail"});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "no bone 'Tail' below 'Hips'");
    EXPECT_EQ(body.boneCount(), 1);
    EXPECT_EQ(body.bone(5), nullptr);
}

TEST_F(SkinnedMeshRendererTest, EachPartFollowsItsBone) {
    ASSERT_TRUE(body.BindBones({"Spine", "Spine/Head"}).ok());
    const Matrix4 lift = glm::translate(Matrix4(1.0f), Vector3{0, 0.2f, 0});
    body.AttachPart({.bone = 0, .mesh = box, .offset = Matrix4(1.0f), .material = 0});
    body.AttachPart({.bone = 1, .mesh = box, .offset = lift, .material = 1});

    head.transform().SetLocalEulerAngles({0, 0, 30});  // the animation tilts the head
    std::vector<DrawItem> draws;
    body.CollectDraws(draws);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].localToWorld, spine.transform().localToWorldMatrix());
    // The offset is applied in the bone's own space, before the bone's matrix. With the head
    // tilted 30 degrees about z, the lift of 0.2 moves the part by about (-0.1, 0.17, 0) in the
    // world; the opposite order would lift it straight up.
    EXPECT_EQ(draws[1].localToWorld, head.transform().localToWorldMatrix() * lift);
    EXPECT_EQ(draws[1].material, body.sharedMaterials()[1].get());
    EXPECT_NEAR(draws[1].worldBounds.center().z, 10.0f, 1e-5f);

    fighter.transform().SetPosition({0, 0, 20});  // the runner moves: the parts go with it
    // Cleared so that index 0 below is an item of the second collection.
    draws.clear();
    body.CollectDraws(draws);
    // Column 3 of a glm matrix holds the translation.
    EXPECT_NEAR(Vector3(draws[0].localToWorld[3]).z, 20.0f, 1e-5f);
}

TEST_F(SkinnedMeshRendererTest, PartsOfMissingBonesOrMaterialsAreSkipped) {
    ASSERT_TRUE(body.BindBones({"Spine", "Spine/Head"}).ok());
    // Only the second part can be drawn. The others name material 7 of two, bone 3 of two, or no
    // mesh, and each must be passed over without stopping the rest.
    body.AttachPart({.bone = 0, .mesh = box, .offset = Matrix4(1.0f), .material = 7});
    body.AttachPart({.bone = 1, .mesh = box, .offset = Matrix4(1.0f), .material = 0});
    body.AttachPart({.bone = 3, .mesh = box, .offset = Matrix4(1.0f), .material = 0});
    body.AttachPart({.bone = 0, .mesh = nullptr, .offset = Matrix4(1.0f), .material = 0});
    EXPECT_THAT(Seen(), ::testing::ElementsAre("Fighter"));

    // Takes away the bone of the only drawable part, so a bone has to be checked on every
    // collection and not just when it is bound.
    world.Destroy(head);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Seen().empty());
}

}  // namespace
}  // namespace engine::render
