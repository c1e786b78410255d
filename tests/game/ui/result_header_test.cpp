/*
 * Runs the end of a level through the panel queue and reads the labels a player would see on the
 * result screens. Each case starts a new scene, shows a completed sequence and steps 0.6 seconds,
 * past the half-second delay, before it looks at the screen. One test follows the header from the
 * actual result to its opposite, the other the share written on the win screen's boost button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/economy/add_elements_manager.h"
#include "game/ui/result.h"
#include "result_screens_fixture.h"

namespace game::testing {
namespace {

class ResultHeaderTest : public ResultScreensTest {
protected:
    // The header labels of the screen that are on screen now.
    std::vector<std::string> ShownHeaders(const std::string& screen) {
        std::vector<std::string> shown;
        for (auto* text : Find<engine::ui::RectTransform>(screen)
                              ->gameObject()
                              .GetComponentsInChildren<engine::ui::Text>()) {
            const std::string& name = text->gameObject().name();
            // Both headers are gathered, so comparing the whole list also fails when the two are
            // up together.
            if (name == "WinHeader" || name == "LoseHeader") shown.push_back(text->text);
        }
        return shown;
    }
};

TEST_F(ResultHeaderTest, EachResultScreenShowsItsOwnHeaderAndItsResultCanSwitchIt) {
    struct Case {
        bool isWin;
        bool isPlayerDiedBySelf;
        const char* screen;
        int state;
        const char* header;
        const char* otherHeader;
    };
    // State 0 is the win and 1 the loss. The lost fight has its own wording, yet switches to the
    // same LEVEL COMPLETE.
    const Case cases[] = {
        {true, false, "WinScreen", 0, "LEVEL COMPLETE", "LEVEL FAILED"},
        {false, true, "LoseScreen", 1, "LEVEL FAILED", "LEVEL COMPLETE"},
        {false, false, "CombatLoseScreen", 1, "DEFEATED", "LEVEL COMPLETE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Start();
        Panels().ShowCompletedSequence(c.isWin, c.isPlayerDiedBySelf, std::nullopt, std::nullopt);
        Seconds(0.6f);
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{c.screen});
        EXPECT_EQ(ShownHeaders(c.screen), std::vector<std::string>{c.header});

        Result* result = Find<Result>(c.screen);
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->headerSwitcher);
        EXPECT_EQ(result->headerSwitcher->currentState(), c.state);
        // The labels are read again with no frame in between, so the switch has to act at once.
        result->SetHeaderState(!c.isWin);
        EXPECT_EQ(ShownHeaders(c.screen), std::vector<std::string>{c.otherHeader});
    }
}

TEST_F(ResultHeaderTest, TheBoostButtonShowsTheBoostsShareOfAWholeElement) {
    struct Case {
        int boostPieces;
        int maxPieces;
        const char* share;
    };
    // 25 of 100 pieces is a quarter; 1 of 8 is 12.5%, which shows that the fraction is kept and
    // not rounded away.
    const Case cases[] = {{25, 100, "+25%"}, {1, 8, "+12.5%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        Start();
        AddElementsManager& elements = *AddElementsManager::Instance();
        // Set after Start, which makes a new manager for each case, and before the sequence brings
        // up the button.
        elements.setup.boostPiecesCount = c.boostPieces;
        elements.setup.maxPieces = c.maxPieces;
        Save().level.SetValue(3);
        Panels().ShowCompletedSequence(true, false, ProgressBarInfo{0.0f, 0.25f, "symbol:e0"},
                                       std::nullopt);
        Seconds(0.6f);
        ASSERT_EQ(ShownScreens(), std::vector<std::string>{"WinScreen"});
        ASSERT_TRUE(IsShown(result_buttons::kWinBoost));
        ASSERT_TRUE(IsShown("BoostShare"));
        EXPECT_EQ(Find<engine::ui::Text>("Share")->text, c.share);
    }
}

}  // namespace
}  // namespace game::testing
