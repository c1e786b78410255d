/*
 * Covers the choice of detail levels by camera distance and the switching of the objects that show
 * them. Evaluate is first checked on its own, from a distance to the active levels and the fade.
 * The fixture then builds a small tree in which the controller sits above a Lods component with
 * one mesh per level. Its tests set the controller's levels, call Initiate and feed distances to
 * UpdateLods by hand, without stepping the world.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/look/lods.h"
#include "game/look/lods_controller.h"

namespace game::testing {
namespace {

// Each pair is a switch distance and the width of the fade band before it: the second level starts
// to fade in at 20 - 5 = 15 and stands alone past 20.
const std::vector<LodsController::LodStructure> kTwoLevels = {{0, 0}, {20, 5}};

TEST(LodsControllerTest, LevelsInRangeAndTheirFadeByCameraDistance) {
    struct Case {
        float distance;
        std::vector<bool> active;
        std::vector<bool> faded;
        float fadeValue;
    };
    // At 17 the fade is (17 - 15) / 5 = 0.4. The far edge, 20, still belongs to the band, with
    // both levels drawn and a fade of 1.
    const Case cases[] = {
        {10, {true, false}, {false, false}, 0},
        {17, {true, true}, {true, true}, 0.4f},
        {20, {true, true}, {true, true}, 1.0f},
        {25, {false, true}, {false, false}, 0},
    };
    for (const Case& c : cases) {
        const auto state = LodsController::Evaluate(kTwoLevels, c.distance);
        EXPECT_EQ(state.isObjectsActive, c.active) << c.distance;
        EXPECT_EQ(state.isFaded, c.faded) << c.distance;
        EXPECT_NEAR(state.fadeValue, c.fadeValue, 1e-5f) << c.distance;
    }
}

class LodsTest : public ::testing::Test {
protected:
    // Nothing here hands the Lods component to the controller; only the hierarchy links them. The
    // order Near, then Far has to match the controller's levels and the index into meshes_.
    LodsTest() {
        auto& root = world_.CreateObject("Tree");
        controller_ = &root.AddComponent<LodsController>();
        auto& switched = world_.CreateObject("Switched", &root.transform());
        lods_ = &switched.AddComponent<Lods>();
        for (const char* name : {"Near", "Far"}) {
            auto& mesh = world_.CreateObject(name, &switched.transform());
            mesh.AddComponent<engine::render::MeshRenderer>().SetSharedMaterial(
                std::make_shared<engine::render::Material>("Lit"));
            lods_->lods.emplace_back().meshObjects.emplace_back().Bind(mesh);
            meshes_.push_back(&mesh);
        }
    }

    float Fade(int level) {
        return meshes_[static_cast<size_t>(level)]
            ->GetComponent<engine::render::MeshRenderer>()
            ->material()
            ->GetFloat("_LodFade");
    }

    engine::World world_;
    LodsController* controller_ = nullptr;
    Lods* lods_ = nullptr;
    std::vector<engine::GameObject*> meshes_;
};

TEST_F(LodsTest, OneLevelDoesNothing) {
    controller_->lods = {{0, 0}};
    // A single level has nothing to switch to, so Initiate leaves both components uninitiated.
    controller_->Initiate();
    EXPECT_FALSE(controller_->isInitiated());
    EXPECT_FALSE(lods_->isInitiated());
}

TEST_F(LodsTest, ObjectsSwitchAndFadeMaterialsTakeOneMinusTheFade) {
    controller_->lods = {{0, 0}, {20, 5}};
    controller_->Initiate();
    ASSERT_TRUE(controller_->isInitiated());
    controller_->UpdateLods(10);
    EXPECT_TRUE(meshes_[0]->activeSelf());
    EXPECT_FALSE(meshes_[1]->activeSelf());
    controller_->UpdateLods(17);
    EXPECT_TRUE(meshes_[1]->activeSelf());
    EXPECT_NEAR(Fade(1), 0.6f, 1e-5f);
    controller_->UpdateLods(25);
    EXPECT_FALSE(meshes_[0]->activeSelf());
    // Back near, the far level's stop in mid-fade does not leave the level half-drawn.
    controller_->UpdateLods(18);
    // Distance 18 put the far level's material at 1 - 0.6 = 0.4. The jump to 30 skips the band's
    // end, so leaving the band has to write the full 1.
    controller_->UpdateLods(30);
    EXPECT_FLOAT_EQ(Fade(1), 1.0f);
}

TEST_F(LodsTest, TheSwitchTouchesItsObjectsOnlyWhenTheLevelsOrTheFadeChange) {
    controller_->lods = {{0, 0}, {20, 5}};
    controller_->Initiate();
    ASSERT_TRUE(controller_->isInitiated());
    controller_->UpdateLods(10);
    ASSERT_FALSE(meshes_[1]->activeSelf());
    // Inside the same band nothing is given again, so a hand that showed the far level last
    // keeps it shown.
    meshes_[1]->SetActive(true);
    controller_->UpdateLods(12);
    EXPECT_TRUE(meshes_[1]->activeSelf());
    meshes_[1]->SetActive(false);
    // Every step inside the fade band moves the fade; leaving the band switches at once.
    struct Step {
        float distance;
        bool nearActive;
        bool farActive;
        float farFade;
    };
    // From 26 to 27 the state stays the same; 11 jumps back across the whole band, which hides the
    // far level and leaves its material at 1.
    for (const Step& step :
         {Step{17, true, true, 0.6f}, Step{18, true, true, 0.4f}, Step{19, true, true, 0.2f},
          Step{26, false, true, 1.0f}, Step{27, false, true, 1.0f}, Step{11, true, false, 1.0f}}) {
        SCOPED_TRACE(step.distance);
        controller_->UpdateLods(step.distance);
        EXPECT_EQ(meshes_[0]->activeSelf(), step.nearActive);
        EXPECT_EQ(meshes_[1]->activeSelf(), step.farActive);
        EXPECT_NEAR(Fade(1), step.farFade, 1e-5f);
    }
}

}  // namespace
}  // namespace game::testing
