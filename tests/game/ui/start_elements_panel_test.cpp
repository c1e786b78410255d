/*
 * Checks the parts of the start screen that depend on the level or on shared state: the target
 * element icons, the upgrade row's event listener and the HUD parts that can be hidden by kind.
 * The element cases build a library and a generator in the world before the start screen is shown,
 * since the panel draws on both. The other tests count handlers on the event bus and switch
 * HudManager's blocks, which are static and have to be reset around the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/elements/element_generator.h"
#include "game/elements/elements_library.h"
#include "game/ui/hud_manager.h"
#include "game/ui/pumping.h"
#include "hud_fixture.h"

namespace game::testing {
namespace {

class StartScreenPartsTest : public HudTest {
protected:
    // The scene's library with looks for fire (a painted shape) and stone (a picture) only.
    void AddLibrary() {
        auto data = std::make_shared<ElementsDataSetup>();
        // Fire and stone get different kinds of icon on purpose, as a painted shape takes the
        // element's colour and a picture does not.
        for (const auto& [element, icon] :
             {std::pair{EElement::Fire, "symbol:F"}, std::pair{EElement::Stone, kStonePicture}}) {
            auto setup = std::make_shared<ElementSetup>();
            setup->element = element;
            setup->elementHudIcon = icon;
            setup->hudColor = element == EElement::Fire ? kFireColour : kStoneColour;
            data->setups.push_back(setup);
        }
        // The list has to be built before the library receives the data.
        ASSERT_TRUE(data->BuildElementsList());
        world_->CreateObject("Library").AddComponent<ElementsLibrary>().SetElementsDataSetup(data);
    }
    // Without a scene controller the generator's level is its fixed one: fire and stone wanted;
    // with points given, the level's own.
    void AddGenerator(const std::vector<GenerationInfo>* points = nullptr) {
        auto& generator = world_->CreateObject("Generator").AddComponent<ElementGenerator>();
        // The function keeps the pointer, not a copy of the points, so the caller's vector must
        // live as long as the generator may ask for them.
        if (points) generator.levelGenerationInfos = [points] { return points; };
    }
    engine::ui::Image& Icon(const std::string& name) { return *Find<engine::ui::Image>(name); }

    static constexpr engine::Color kFireColour{1.0f, 0.4f, 0.1f, 1.0f};
    static constexpr engine::Color kStoneColour{0.5f, 0.4f, 0.3f, 1.0f};
    static constexpr const char* kStonePicture = "picture:icons/element_stone";
};

// The panel shows one icon per wanted element and goes away when nothing is wanted or cancel mode
// is on. Without a generator it keeps both icons as they were designed.
TEST_F(StartScreenPartsTest, ThePanelShowsTheLevelsTargetElementsOrGoesInCancelMode) {
    // Both lists are declared outside the loop so that they outlive the generators that point to
    // them.
    const std::vector<GenerationInfo> oneTarget = {{true, EElement::Stone},
                                                   {false, EElement::None}};
    const std::vector<GenerationInfo> noTarget = {{false, EElement::None}, {false, EElement::None}};
    struct Case {
        const char* what;
        std::string remote;
        bool generator;
        const std::vector<GenerationInfo>* points;
        bool panelShown;
        std::vector<std::string> shownIcons;
    };
    const Case cases[] = {
        {"two targets", "{}", true, nullptr, true, {"symbol:F", kStonePicture}},
        {"one designed target", "{}", true, &oneTarget, true, {kStonePicture}},
        {"no generator: as designed", "{}", false, nullptr, true, {"outline:?", "outline:?"}},
        {"a level that wants nothing", "{}", true, &noTarget, false, {}},
        {"cancel mode", R"({"isCancelElementEnabled": 1})", true, nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartHud({.remote = c.remote});
        AddLibrary();
        if (c.generator) AddGenerator(c.points);
        ShowStartScreen();
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{"LevelStartScreen"});
        EXPECT_EQ(IsShown("StartElements"), c.panelShown);
        std::vector<std::string> shown;
        for (const char* name : {"FirstElement", "SecondElement"}) {
            // Hidden icons are skipped, so a single target gives a list of one and a hidden panel
            // an empty list.
            if (IsShown(name)) shown.push_back(Icon(name).sprite);
        }
        EXPECT_EQ(shown, c.shownIcons);
        // Limited to the row with two generated targets, where the first icon is known to be fire
        // and the second stone.
        if (c.shownIcons.size() == 2 && c.generator) {
            EXPECT_EQ(Icon("FirstElement").color, kFireColour);
            // A picture keeps its own colours.
            EXPECT_EQ(Icon("SecondElement").color, (engine::Color{1, 1, 1, 1}));
        }
    }
}

TEST_F(StartScreenPartsTest,
       TheUpgradeRowsActivatorListensToTheOfferOnlyWhileShownAndChangesNothing) {
    StartHud({.money = 1000});
    GameEventManager& bus = GameEventManager::Instance();
    // Other listeners may already be on the bus, so the test compares against this count and not
    // against zero.
    const int before = bus.PumpingShow.handlerCount();
    ShowStartScreen();
    EXPECT_EQ(bus.PumpingShow.handlerCount(), before + 1);
    Pumping& row = *Find<Pumping>("Pumping");
    const size_t buttons = row.Elements().size();
    // Announces that the offer is off while the row is listening; the row must keep its buttons
    // and stay visible all the same.
    bus.ShowPumpingEnabled(false);
    Frame();
    EXPECT_EQ(row.Elements().size(), buttons);
    EXPECT_TRUE(IsShown("Pumping"));
    Panels().HideAllScreens();
    Frame();
    // Back to the starting count: a listener left behind by a hidden screen would show up here as
    // one too many.
    EXPECT_EQ(bus.PumpingShow.handlerCount(), before);
}

TEST_F(StartScreenPartsTest, HidingAHudKindHidesThatKindsPartsOfTheScreensOnly) {
    StartHud();
    // The blocks are static, so a state left by an earlier test could reach this one; the reset at
    // the end does the same for later tests.
    HudManager::ResetBlocks();
    ShowStartScreen();
    // Brings up the second screen so that menu parts and gameplay parts can be compared after
    // every step.
    Panels().ShowScreen<HudScreen>(0.0f);
    Frame();
    // Looks the part up within one named screen, because "Money" exists on both. It reads the
    // part's own active flag, which does not depend on whether its parents are active.
    const auto shown = [this](const std::string& screen, const std::string& part) {
        for (auto* hud : Find<engine::ui::RectTransform>(screen)
                             ->gameObject()
                             .GetComponentsInChildren<HudManager>(true)) {
            if (hud->gameObject().name() == part) return hud->gameObject().activeSelf();
        }
        ADD_FAILURE() << "no HUD part " << part << " in " << screen;
        return false;
    };
    struct Step {
        HudManager::EHudType type;
        bool show;
        bool menuShown;
        bool playShown;
    };
    using T = HudManager::EHudType;
    // The steps build on each other. Hiding Menu leaves the gameplay parts up, hiding GamePlay
    // then leaves both kinds hidden, and showing All brings both back in one call.
    const Step steps[] = {{T::Menu, false, false, true},
                          {T::GamePlay, false, false, false},
                          {T::All, true, true, true}};
    for (const Step& s : steps) {
        HudManager::SetActive(s.type, s.show);
        for (const char* part : {"Money", hud_buttons::kSettings, "LocationProgress"}) {
            EXPECT_EQ(shown("LevelStartScreen", part), s.menuShown) << part;
        }
        for (const char* part : {"Money", "LevelMoney", hud_buttons::kLevelRestart}) {
            EXPECT_EQ(shown("HudScreen", part), s.playShown) << part;
        }
    }
    HudManager::ResetBlocks();
}

}  // namespace
}  // namespace game::testing
