#include <gtest/gtest.h>

#include "game/ui/level_restart_button.h"
#include "hud_fixture.h"

namespace game::testing {
namespace {

class HudRestartTest : public HudTest {
protected:
    // A level scene of its own, with nothing but a restart button, counted each time it is
    // built.
    LevelRestartButton& OpenLevel() {
        world_->RegisterScene("Level", [this](engine::Scene& scene) {
            ++builds_;
            world_->CreateObjectInScene("Restart", scene).AddComponent<LevelRestartButton>();
        });
        engine::Scene* level = world_->LoadScene("Level");
        world_->SetActiveScene(*level);
        return Button();
    }
    LevelRestartButton& Button() {
        return *world_->FindObjectsOfType<LevelRestartButton>().front();
    }

    int builds_ = 0;
};

TEST_F(HudRestartTest, WithoutTheSceneControllerTheLevelIsBuiltAgainOncePerPress) {
    StartHud();
    LevelRestartButton& button = OpenLevel();
    button.Restart();
    button.Restart();  // the second press of the same button is ignored
    Frame();
    EXPECT_EQ(builds_, 2);
    // The level built again has a button of its own that works.
    Button().Restart();
    Frame();
    EXPECT_EQ(builds_, 3);
    EXPECT_EQ(world_->FindObjectsOfType<LevelRestartButton>().size(), 1u);
}

}  // namespace
}  // namespace game::testing
