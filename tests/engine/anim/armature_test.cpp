/*
 * Loads the rigs and animations the game ships to prove each one valid, then uses a small
 * hand-written skeleton to pin how bones are read, built into transforms and refused. The first
 * fixture reads the real asset folder and writes nothing, while the second writes JSON into a
 * scratch folder and loads it by id. A bone is listed after its parent, so a parent's index is
 * smaller than the bone's own.
 */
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

// Kept apart from AnimFixture, whose destructor deletes its folder with everything in it; this
// database is rooted in the real assets.
class ShippedRigTest : public testing::Test {
protected:
    ShippedRigTest() { engine::anim::RegisterAnimationAssets(database); }

    engine::assets::AssetDatabase database{{SHIPPED_ASSETS}};
};

TEST_F(ShippedRigTest, EveryAnimationAndRigAssetLoads) {
    for (const char* folder : {"anim", "rig"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(SHIPPED_ASSETS) / folder)) {
            // The id is the folder and the file name without its extension: anim/walk.json would
            // be "anim/walk".
            const std::string id = std::string(folder) + "/" + entry.path().stem().string();
            auto valid = database.Validate(id);
            // EXPECT rather than ASSERT, so one bad file does not hide the others after it.
            EXPECT_TRUE(valid.ok()) << valid.error();
        }
    }
}

class ArmatureAssetTest : public anim_test::AnimFixture {
protected:
    // A small figure: hips above the root, a spine up to the head, a leg on the left (x below
    // 0) and an arm on the right.
    std::shared_ptr<const Armature> Figure() {
        // Positions are relative to the parent and add up down the chain: the head stands 1 + 0.3
        // + 0.4 = 1.7 above the root, the leg 1 - 0.5 = 0.5.
        Write("r/figure", R"({"type": "Armature", "bones": [
            {"name": "root"},
            {"name": "hips", "parent": "root", "position": [0, 1, 0]},
            {"name": "spine", "parent": "hips", "position": [0, 0.3, 0]},
            {"name": "head", "parent": "spine", "position": [0, 0.4, 0]},
            {"name": "leg", "parent": "hips", "position": [-0.1, -0.5, 0]},
            {"name": "arm", "parent": "spine", "position": [0.2, 0.2, 0]}]})");
        auto rig = database.Load<Armature>("r/figure");
        // ASSERT cannot be used in a function that returns a value, so a failed load is reported
        // here and handed back as null.
        EXPECT_TRUE(rig.ok()) << rig.error();
        return rig.ok() ? rig.value() : nullptr;
    }
};

TEST_F(ArmatureAssetTest, KeepsTheBonesInOrderWithTheirParents) {
    auto rig = Figure();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->boneCount(), 6);
    const char* const names[] = {"root", "hips", "spine", "head", "leg", "arm"};
    // Indices into the bone list, with -1 for the root: the leg points to 1, the hips, and the arm
    // to 2, the spine.
    const int parents[] = {-1, 0, 1, 2, 1, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rig->bones()[i].name, names[i]);
        EXPECT_EQ(rig->bones()[i].parent, parents[i]);
    }
}

TEST_F(ArmatureAssetTest, BuildsTheBoneTreeAtItsRestPlacement) {
    engine::GameObject& fighter = world.CreateObject("Fighter");
    // Moved before the build, so the hips' z of 10 below shows that the bones hang under the
    // fighter.
    fighter.transform().SetPosition({0, 0, 10});
    const ArmatureBones bones = engine::anim::BuildArmature(Figure(), fighter.transform());
    ASSERT_EQ(bones.boneCount(), 6);
    EXPECT_EQ(bones.root()->parent(), &fighter.transform());
    EXPECT_EQ(bones.Bone("arm")->parent(), bones.Bone("spine"));
    EXPECT_EQ(bones.Bone("leg")->gameObject().name(), "leg");
    // The path starts below the fighter, so the root bone is its first step.
    EXPECT_EQ(fighter.transform().Find("root/hips/spine/head"), bones.Bone("head"));
    EXPECT_GT(bones.Bone("head")->position().y, bones.Bone("hips")->position().y);
    EXPECT_LT(bones.Bone("leg")->position().x, 0.0f);  // x is right: left is below 0
    EXPECT_GT(bones.Bone("arm")->position().x, 0.0f);
    EXPECT_FLOAT_EQ(bones.Bone("hips")->position().z, 10.0f);
    EXPECT_EQ(bones.Bone("tail"), nullptr);
}

TEST_F(ArmatureAssetTest, RefusesBonesOutOfOrderOrWithoutTheirParent) {
    struct Case {
        const char* bones;
        const char* message;
    };
    // In the fourth case 'hips' does exist, but after the leg that names it: order counts, not
    // just presence.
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
        // Each case reuses the id r/bad, so nothing held from this load should reach the next one.
        database.ReleaseUnused();
    }
}

}  // namespace
