#include <gtest/gtest.h>

#include <vector>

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

    // The numbers on screen; hidden ones wait for the next blows.
    int Texts() const {
        int shown = 0;
        for (const engine::Transform* text : layer_->transform().children()) {
            shown += text->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }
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

// A fight of many blows makes only as many numbers as are on screen at once: a hidden one is
// shown again, fresh, for a later blow.
TEST_F(CharDamageTextTest, AHiddenNumberIsShownAgainForALaterBlow) {
    character_->OnDamaged.Raise(10);
    character_->OnDamaged.Raise(20);
    Steps(40);
    ASSERT_EQ(Texts(), 0);
    ASSERT_EQ(layer_->transform().childCount(), 2);
    for (int blow = 0; blow < 5; ++blow) {
        character_->OnDamaged.Raise(30.0f + static_cast<float>(blow));
        Steps(40);
    }
    EXPECT_EQ(layer_->transform().childCount(), 2);
    character_->OnDamaged.Raise(99);
    ASSERT_EQ(Texts(), 1);
    const engine::ui::Text* shown = nullptr;
    for (const engine::Transform* text : layer_->transform().children()) {
        if (text->gameObject().activeSelf()) {
            shown = text->gameObject().GetComponent<engine::ui::Text>();
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, "99");
    EXPECT_FLOAT_EQ(shown->color.a, text_->textTemplate.color.a);  // not the faded-out alpha

    // The interface layer outlives the fighter; the numbers go with the fighter.
    world_.Destroy(text_->gameObject());
    Steps(1);
    EXPECT_EQ(layer_->transform().childCount(), 0);
}

// A quick series of blows on one spot: every number still shown stays clear of the others,
// whatever the scatter chose.
TEST_F(CharDamageTextTest, AQuickSeriesOfBlowsNeverStacksNumbersOverEachOther) {
    text_->time = 1.0f;
    text_->offsetRadius = 0.0f;  // the worst case: every number starts on the same spot
    for (int blow = 0; blow < 6; ++blow) {
        character_->OnDamaged.Raise(15.0f + static_cast<float>(blow));
        Steps(6);
    }
    ASSERT_EQ(Texts(), 6);
    std::vector<engine::ui::RectTransform*> numbers;
    for (int i = 0; i < Texts(); ++i) {
        numbers.push_back(layer_->transform()
                              .GetChild(i)
                              ->gameObject()
                              .GetComponent<engine::ui::RectTransform>());
    }
    const engine::Vector2 digits = text_->DigitsSize("15");
    for (size_t a = 0; a < numbers.size(); ++a) {
        for (size_t b = a + 1; b < numbers.size(); ++b) {
            const engine::Vector2 apart =
                glm::abs(numbers[a]->anchoredPosition() - numbers[b]->anchoredPosition());
            // Touching edges are clear of each other, to within a rounding error.
            EXPECT_TRUE(apart.x >= digits.x - 0.05f || apart.y >= digits.y - 0.05f)
                << "numbers " << a << " and " << b << " overlap";
        }
    }
}

TEST_F(CharDamageTextTest, ANumberClimbsAndFadesOutBeforeItGoes) {
    text_->time = 1.0f;
    character_->OnDamaged.Raise(10);
    auto& number =
        *layer_->transform().GetChild(0)->gameObject().GetComponent<engine::ui::RectTransform>();
    auto& label = *number.GetComponent<engine::ui::Text>();
    const float startY = number.anchoredPosition().y;
    struct Moment {
        int frames;
        float leastRise;
        float mostAlpha;
        float leastAlpha;
    };
    const Moment moments[] = {
        {18, 50.0f, 1.0f, 1.0f}, {24, 150.0f, 0.8f, 0.3f}, {15, 200.0f, 0.15f, 0.0f}};
    for (const Moment& m : moments) {
        Steps(m.frames);
        EXPECT_GE(number.anchoredPosition().y - startY, m.leastRise);
        EXPECT_LE(label.color.a, m.mostAlpha);
        EXPECT_GE(label.color.a, m.leastAlpha);
    }
}

}  // namespace
}  // namespace game::testing
