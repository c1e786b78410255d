/*
 * Feeds the HUD's adrenalin panel through game events and remote settings, then reads its fills,
 * marks and icons. Each test starts the HUD, puts in place what the panel must know beforehand,
 * and only then calls ShowHud, which opens the screen and runs a frame. The first two tests cover
 * the single bar, the last two the per-element layout that isUseElementsHud switches on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/elements/element_generator.h"
#include "game/ui/adrenalin_panel.h"
#include "game/ui/hud_screen.h"
#include "pumping_fixture.h"

namespace game::testing {
namespace {

class PumpingAdrenalinTest : public PumpingTest {
protected:
    // Looked up afresh on each call, so a test that restarts the HUD in a loop doesn't hold on to
    // an earlier panel. It works before ShowHud too.
    AdrenalinPanel& Panel() { return *Panels().GetScreen<HudScreen>()->adrenalinPanel.get(); }
    void ShowHud() {
        Panels().ShowScreen<HudScreen>(0.0f);
        Frame();
    }
};

TEST_F(PumpingAdrenalinTest, TheBarMarksEveryMultiplierOnTheWayToTheMaximum) {
    struct Case {
        float step;
        float maxMultiplier;
        std::vector<std::string> marks;
    };
    // Marks begin one step above x1 and include the maximum: a step of 0.5 up to 2 gives x1.5 and
    // x2, while a maximum of 1 leaves no room for one.
    const Case cases[] = {
        {1.0f, 3.0f, {"x2", "x3"}},
        {0.5f, 2.0f, {"x1.5", "x2"}},
        {1.0f, 1.0f, {}},
        {0.0f, 3.0f, {}},  // a step of nothing marks nothing rather than without end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        StartHud({.remote = Remote({{"initialAdrenalinMultiplier", c.maxMultiplier}})});
        // The maximum arrives with the remote record, but the step is set on the panel itself, so
        // this has to come before ShowHud.
        Panel().adrenalinPanelSetup.multiplierStep = c.step;
        ShowHud();
        std::vector<std::string> marks;
        std::vector<float> heights;
        for (const auto& mark : Panel().multipliersMarks()) {
            marks.push_back(mark->text);
            heights.push_back(
                mark->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y);
        }
        EXPECT_EQ(marks, c.marks);
        if (marks.size() == 2) {
            const float barHeight =
                Panel().adrenalinFill->GetComponent<engine::ui::RectTransform>()->rect().height;
            // With a bar of no height, marks all lying at 0 would pass the two checks below.
            EXPECT_GT(barHeight, 0.0f);
            // The maximum sits at 0.85 of the bar and the first of two marks at half of that,
            // whatever the step.
            EXPECT_FLOAT_EQ(heights[0], 0.425f * barHeight);
            EXPECT_FLOAT_EQ(heights[1], 0.85f * barHeight);
        }
    }
}

TEST_F(PumpingAdrenalinTest, RisingAdrenalinFillsTheBarSmoothlyAndFallingEmptiesItAtOnce) {
    StartHud({.remote = Remote()});
    GameEventManager& bus = GameEventManager::Instance();
    bus.OnPlayerAdrenalinUpdated(0.3f);  // known before the HUD opens: shown at once
    ShowHud();
    engine::ui::Image& fill = *Panel().adrenalinFill.get();
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.3f);

    bus.OnPlayerAdrenalinUpdated(0.9f);
    Frame();
    // About 0.058 a frame, so the first frame reaches roughly 0.358 and the gap of 0.6 closes in
    // 11 frames, well within the half second. The last step may carry the fill past 0.9, by less
    // than one step.
    const float step = 0.7f * 5.0f / 60.0f;  // slidingTime x 5 per second
    EXPECT_NEAR(fill.fillAmount(), 0.3f + step, 1e-4f);
    Seconds(0.5f);
    EXPECT_GE(fill.fillAmount(), 0.9f);
    EXPECT_LT(fill.fillAmount(), 0.9f + step + 1e-4f);

    bus.OnPlayerAdrenalinUpdated(0.1f);
    Frame();
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.1f);
}

TEST_F(PumpingAdrenalinTest, TheElementsLayoutShowsABarPerWantedElementWhenSwitchedOn) {
    nlohmann::json config = {{"isUseElementsHud", 1}};
    // The switch belongs to the outer config, not to the upgrade record, hence the empty first
    // argument.
    StartHud({.remote = Remote(nlohmann::json::object(), config)});
    GameEventManager::Instance().OnPlayerElementsUpdated(0.25f, 0.5f);
    ShowHud();
    AdrenalinPanel& panel = Panel();
    EXPECT_TRUE(panel.isElementsUi());
    EXPECT_FALSE(panel.root->activeInHierarchy());
    EXPECT_TRUE(panel.rootB->activeInHierarchy());
    // Without a generator the level wants fire and stone: two bars, the multiplier on the second.
    EXPECT_FALSE(panel.layer01IconB->gameObject().activeSelf());
    EXPECT_FALSE(panel.multZone01->activeSelf());
    // The 3 is initialAdrenalinMultiplier from the fixture's record.
    EXPECT_EQ(panel.multZoneText02->text, "x3");
    EXPECT_FLOAT_EQ(panel.adrenalinFill01BImage->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(panel.adrenalinFill02BImage->fillAmount(), 0.5f);
}

TEST_F(PumpingAdrenalinTest, TheElementsLayoutShowsNothingOnALevelThatWantsNoElement) {
    const std::vector<GenerationInfo> noTarget = {{false, EElement::None}, {false, EElement::None}};
    nlohmann::json config = {{"isUseElementsHud", 1}};
    StartHud({.remote = Remote(nlohmann::json::object(), config)});
    // The callback hands out a pointer to the local list, so noTarget must stay in scope for as
    // long as the panel may ask for it.
    world_->CreateObject("Generator").AddComponent<ElementGenerator>().levelGenerationInfos =
        [&noTarget] { return &noTarget; };
    ShowHud();
    AdrenalinPanel& panel = Panel();
    // The elements layout stays chosen even with nothing to show; the panel does not fall back to
    // the single bar.
    EXPECT_TRUE(panel.isElementsUi());
    EXPECT_FALSE(panel.root->activeInHierarchy());
    // Neither a bar nor a blank icon where an element would be.
    EXPECT_FALSE(panel.rootB->activeInHierarchy());
    for (const auto* icon : {&panel.layer01IconB, &panel.layer02IconB, &panel.layer03IconB}) {
        EXPECT_FALSE((*icon)->gameObject().activeInHierarchy());
    }
}

}  // namespace
}  // namespace game::testing
