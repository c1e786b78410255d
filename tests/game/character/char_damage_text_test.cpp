#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/character/char_damage_text.h"
#include "game/character/character.h"
#include "game/core/ui_layer.h"

namespace game::testing {
namespace {

TEST(CharDamageTextLabel, RoundsHalvesToEven) {
    struct Case {
        float damage;
        const char* shown;
    };
    for (const Case c : {Case{12.5f, "12"}, Case{13.5f, "14"}, Case{7.4f, "7"}, Case{0.0f, "0"}}) {
        EXPECT_EQ(CharDamageText::DamageLabel(c.damage), c.shown) << c.damage;
    }
}

// A fighter in front of the main camera and an interface layer to show its numbers in.
class CharDamageTextTest : public ::testing::Test {
protected:
    CharDamageTextTest() {
        auto& camera = world_.CreateObject("Camera");
        camera.SetTag(engine::render::Camera::kMainCameraTag);
        camera.AddComponent<engine::render::Camera>();
        auto& layer = world_.CreateObject("Interface");
        layer_ = &layer.AddComponent<engine::ui::RectTransform>();
        layer.AddComponent<engine::ui::Canvas>();
        layer.AddComponent<UILayer>();
        auto& fighter = world_.CreateObject("Fighter");
        fighter.transform().SetPosition({0, 0, 10});
        character_ = &fighter.AddComponent<Character>();
        text_ = &fighter.AddComponent<CharDamageText>();
        text_->character.Bind(fighter);
        text_->time = 0.5f;
        // Links are bound after the component woke; enabling again subscribes.
        text_->SetEnabled(false);
        text_->SetEnabled(true);
    }

    int Texts() const { return layer_->transform().childCount(); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(1.0f / 60.0f);
    }

    engine::World world_;
    engine::ui::RectTransform* layer_ = nullptr;
    Character* character_ = nullptr;
    CharDamageText* text_ = nullptr;
};

TEST_F(CharDamageTextTest, ShowsTheNumberAndRemovesItAfterItsTime) {
    character_->OnDamaged.Raise(13.5f);
    ASSERT_EQ(Texts(), 1);
    EXPECT_EQ(layer_->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Text>()->text,
              "14");
    Steps(40);
    EXPECT_EQ(Texts(), 0);
}

TEST_F(CharDamageTextTest, DisablingRemovesTheShownNumbersAndStopsNewOnes) {
    character_->OnDamaged.Raise(10);
    Steps(10);
    character_->OnDamaged.Raise(20);
    ASSERT_EQ(Texts(), 2);
    text_->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Texts(), 0);
    character_->OnDamaged.Raise(10);
    Steps(1);
    EXPECT_EQ(Texts(), 0);
}

}  // namespace
}  // namespace game::testing
