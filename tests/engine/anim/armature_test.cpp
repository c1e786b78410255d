#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "anim_fixture.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_bones.h"

namespace {

using engine::anim::Armature;
using engine::anim::ArmatureBones;
using testing::HasSubstr;

const char* const kBoneNames[] = {"root",
                                  "hips",
                                  "spine",
                                  "spine1",
                                  "spine2",
                                  "neck",
                                  "head",
                                  "leftUpLeg",
                                  "leftLeg",
                                  "leftFoot",
                                  "leftToeBase",
                                  "rightUpLeg",
                                  "rightLeg",
                                  "rightFoot",
                                  "rightToeBase",
                                  "leftShoulder",
                                  "leftArm",
                                  "leftForeArm",
                                  "leftHand",
                                  "leftHandThumb1",
                                  "leftHandThumb2",
                                  "leftHandThumb3",
                                  "leftHandIndex1",
                                  "leftHandIndex2",
                                  "leftHandIndex3",
                                  "leftHandMiddle1",
                                  "leftHandMiddle2",
                                  "leftHandMiddle3",
                                  "leftHandRing1",
                                  "leftHandRing2",
                                  "leftHandRing3",
                                  "leftHandPinky1",
                                  "leftHandPinky2",
                                  "leftHandPinky3",
                                  "rightShoulder",
                                  "rightArm",
                                  "rightForeArm",
                                  "rightHand",
                                  "rightHandThumb1",
                                  "rightHandThumb2",
                                  "rightHandThumb3",
                                  "rightHandIndex1",
                                  "rightHandIndex2",
                                  "rightHandIndex3",
                                  "rightHandMiddle1",
                                  "rightHandMiddle2",
                                  "rightHandMiddle3",
                                  "rightHandRing1",
                                  "rightHandRing2",
                                  "rightHandRing3",
                                  "rightHandPinky1",
                                  "rightHandPinky2",
                                  "rightHandPinky3"};

class ShippedRigTest : public testing::Test {
protected:
    ShippedRigTest() { engine::anim::RegisterAnimationAssets(database); }

    std::shared_ptr<const Armature> Humanoid() {
        auto rig = database.Load<Armature>("rig/humanoid");
        EXPECT_TRUE(rig.ok()) << rig.error();
        return rig.ok() ? rig.value() : nullptr;
    }

    engine::assets::AssetDatabase database{{SHIPPED_ASSETS}};
    engine::World world;
};

TEST_F(ShippedRigTest, EveryAnimationAndRigAssetLoads) {
    for (const char* folder : {"anim", "rig"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(SHIPPED_ASSETS) / folder)) {
            const std::string id = std::string(folder) + "/" + entry.path().stem().string();
            auto valid = database.Validate(id);
            EXPECT_TRUE(valid.ok()) << valid.error();
        }
    }
}

TEST_F(ShippedRigTest, TheHumanoidHasTheFiftyThreeBonesInOrder) {
    auto rig = Humanoid();
    ASSERT_EQ(rig->boneCount(), 53);
    for (int i = 0; i < 53; ++i) EXPECT_EQ(rig->bones()[i].name, kBoneNames[i]);
    EXPECT_EQ(rig->bones()[0].parent, -1);
    for (int i = 1; i < 53; ++i) EXPECT_LT(rig->bones()[i].parent, i);
}

TEST_F(ShippedRigTest, BuildsTheBoneTreeAtItsRestPlacement) {
    engine::GameObject& fighter = world.CreateObject("Fighter");
    fighter.transform().SetPosition({0, 0, 10});
    const ArmatureBones bones = engine::anim::BuildArmature(Humanoid(), fighter.transform());
    ASSERT_EQ(bones.boneCount(), 53);
    EXPECT_EQ(bones.root()->parent(), &fighter.transform());
    EXPECT_EQ(bones.Bone("leftHand")->parent(), bones.Bone("leftForeArm"));
    EXPECT_EQ(bones.Bone("rightHandPinky3")->gameObject().name(), "rightHandPinky3");
    EXPECT_EQ(fighter.transform().Find("root/hips/spine/spine1/spine2/neck/head"),
              bones.Bone("head"));
    EXPECT_GT(bones.Bone("head")->position().y, bones.Bone("hips")->position().y);
    EXPECT_LT(bones.Bone("leftFoot")->position().x, 0.0f);  // x is right: left is below 0
    EXPECT_GT(bones.Bone("rightHand")->position().x, 0.0f);
    EXPECT_FLOAT_EQ(bones.Bone("hips")->position().z, 10.0f);
    EXPECT_EQ(bones.Bone("tail"), nullptr);
}

class ArmatureAssetTest : public anim_test::AnimFixture {};

TEST_F(ArmatureAssetTest, RefusesBonesOutOfOrderOrWithoutTheirParent) {
    struct Case {
        const char* bones;
        const char* message;
    };
    const Case cases[] = {
        {"[]", "member 'bones': an armature has at least its root bone"},
        {R"([{"name": "root", "parent": "hips"}])",
         "member 'bones[0].parent': the first bone is the root and has no parent"},
        {R"([{"name": "root"}, {"name": "hips"}])",
         "member 'bones[1].parent': every bone but the first names its parent"},
        {R"([{"name": "root"}, {"name": "leg", "parent": "hips"}, {"name": "hips", "parent": "root"}])",
         "member 'bones[1].parent': no bone 'hips' listed before 'leg'"},
        {R"([{"name": "root"}, {"name": "root", "parent": "root"}])",
         "member 'bones[1].name': 'root' is declared twice"},
        {R"([{"name": "root", "position": [0, 1]}])",
         "member 'bones[0].position': expected three numbers [x, y, z], got 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Write("r/bad", std::string(R"({"type": "Armature", "bones": )") + c.bones + "}");
        auto rig = database.Load<Armature>("r/bad");
        ASSERT_FALSE(rig.ok());
        EXPECT_THAT(rig.error(), HasSubstr("r/bad.json: "));
        EXPECT_THAT(rig.error(), HasSubstr(c.message));
        database.ReleaseUnused();
    }
}

}  // namespace
