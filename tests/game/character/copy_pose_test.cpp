/*
 * Builds pairs of small bone rigs in a world and checks that one takes the pose of the other, then
 * checks a transform snapshot on its own. Rig makes the bones and registers them by name, and
 * Copier puts the copying component on the receiving rig. Initiate pairs the two rigs, and the
 * cases that copy a pose call it before Copy.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/character/char_armature_setup.h"
#include "game/character/copy_pose.h"
#include "game/character/transform_data.h"

namespace game::testing {
namespace {

class CopyPoseTest : public ::testing::Test {
protected:
    // A rig of root > hips > spine > head, the hips at hipsHeight; spine left empty on request.
    CharArmatureSetup& Rig(const char* name, float hipsHeight, bool withSpine = true) {
        auto& rig = world_.CreateObject(name);
        auto& root = world_.CreateObject("root", &rig.transform());
        auto& hips = world_.CreateObject("hips", &root.transform());
        hips.transform().SetLocalPosition({0, hipsHeight, 0});
        auto& spine = world_.CreateObject("spine", &hips.transform());
        spine.transform().SetLocalPosition({0, 0.1f, 0});
        world_.CreateObject("head", &spine.transform());
        auto& setup = rig.AddComponent<CharArmatureSetup>();
        setup.SetupByBoneNames();
        // The reference is cleared after the lookup by name, which would otherwise fill it again.
        // The spine object itself stays in the hierarchy, so the head still hangs from it.
        if (!withSpine) setup.SetBone("spine", nullptr);
        return setup;
    }
    CopyPose& Copier(CharArmatureSetup& to) {
        auto& copy = to.gameObject().AddComponent<CopyPose>();
        copy.copyTo.Bind(to.gameObject());
        return copy;
    }
    engine::World world_;
};

TEST_F(CopyPoseTest, CopiesRootHipsAndEveryPairedBone) {
    CharArmatureSetup& armature = Rig("Armature", 1.0f);
    CharArmatureSetup& skin = Rig("Skin", 0.5f);
    CopyPose& copy = Copier(skin);
    copy.Initiate(armature, false, nullptr);
    ASSERT_TRUE(copy.isPrepared());
    EXPECT_EQ(copy.pairCount(), 2);  // spine and head
    // The receiving hips' height over the source's: 0.5 / 1.0.
    EXPECT_FLOAT_EQ(copy.hipsScale(), 0.5f);
    for (const bool rotationOnly : {false, true}) {
        copy.rotationOnly = rotationOnly;
        armature.Bone("hips")->SetLocalPosition({0, 0.9f, 0.1f});
        armature.Bone("spine")->SetLocalEulerAngles({20, 0, 0});
        copy.Copy();
        // Rotation only still places the hips, at the source's height times the hips scale: 0.9 *
        // 0.5 = 0.45. A full copy takes 0.9 as it is. It runs first and leaves the skin's hips at
        // 0.9, so the 0.45 has to come from the second pass.
        const float expectedY = rotationOnly ? 0.45f : 0.9f;
        EXPECT_NEAR(skin.Bone("hips")->localPosition().y, expectedY, 1e-5f) << rotationOnly;
        EXPECT_NEAR(engine::math::Angle(skin.Bone("spine")->localRotation(),
                                        armature.Bone("spine")->localRotation()),
                    0, 1e-3f);
    }
}

TEST_F(CopyPoseTest, MissingHipsIsTheNamedError) {
    CharArmatureSetup& armature = Rig("Armature", 1.0f);
    CharArmatureSetup& skin = Rig("Skin", 1.0f);
    skin.SetBone("hips", nullptr);
    engine::LogCapture log;
    CopyPose& copy = Copier(skin);
    // Without hips Initiate gives up: it logs an error that holds both bone names and leaves the
    // copier unprepared.
    copy.Initiate(armature, false, nullptr);
    EXPECT_FALSE(copy.isPrepared());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Root Name : <root> or Hips Name : <hips> is wrong"));
}

TEST_F(CopyPoseTest, BoneEmptyInOneRigIsLeftOutWithOneWarning) {
    CharArmatureSetup& armature = Rig("Armature", 1.0f);
    CharArmatureSetup& skin = Rig("Skin", 1.0f, false);
    engine::LogCapture log;
    CopyPose& copy = Copier(skin);
    copy.Initiate(armature, false, nullptr);
    // Initiating the same copier again must neither add the head a second time nor repeat the
    // warning.
    copy.Initiate(armature, false, nullptr);
    ASSERT_TRUE(copy.isPrepared());
    EXPECT_EQ(copy.pairCount(), 1);  // head only
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    copy.Copy();  // nothing to dereference for the empty bone
}

// Rigs whose bones hang alike are copied through local placements; a rig with a bone the copy
// leaves out (here the spine, set longer in the skin) is copied through world positions.
TEST_F(CopyPoseTest, EveryPairedBoneTakesItsSourcesWorldPlaceHoweverTheRigsHang) {
    for (const bool skinHasSpine : {true, false}) {
        SCOPED_TRACE(skinHasSpine ? "rigs alike" : "spine left out");
        CharArmatureSetup& armature = Rig("Armature", 1.0f);
        CharArmatureSetup& skin = Rig("Skin", 1.0f, skinHasSpine);
        // The skin's spine is no longer registered, so it is reached as the head's parent. It goes
        // from 0.1 to 0.3 above the hips and does not get the source's 20 degree bend, so the
        // head's local position alone would land it elsewhere.
        if (!skinHasSpine) skin.Bone("head")->parent()->SetLocalPosition({0, 0.3f, 0});
        CopyPose& copy = Copier(skin);
        copy.Initiate(armature, false, nullptr);
        armature.Bone("hips")->SetLocalEulerAngles({0, 30, 10});
        armature.Bone("spine")->SetLocalEulerAngles({20, 0, 0});
        armature.Bone("head")->SetLocalPosition({0, 0.25f, 0.05f});
        copy.Copy();
        const engine::Vector3 wanted = armature.Bone("head")->position();
        const engine::Vector3 got = skin.Bone("head")->position();
        EXPECT_NEAR(engine::math::Distance(got, wanted), 0.0f, 1e-5f);
    }
}

TEST(TransformDataTest, SnapshotAppliesWithAPositionScale) {
    engine::World world;
    auto& from = world.CreateObject("From").transform();
    from.SetLocalPosition({1, 2, 3});
    from.SetLocalEulerAngles({0, 90, 0});
    from.SetLocalScale({2, 2, 2});
    const TransformData data(from);
    auto& to = world.CreateObject("To").transform();
    // The factor touches the position alone: {1, 2, 3} * 0.5 gives {0.5, 1, 1.5}, while the scale
    // stays 2.
    data.ApplyAll(to, 0.5f);
    EXPECT_EQ(to.localPosition(), engine::Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(to.localScale(), engine::Vector3(2, 2, 2));
    EXPECT_NEAR(engine::math::Angle(to.localRotation(), from.localRotation()), 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
