/*
 * Checks when the offline income panel is offered and when its clock starts. A fake port answers
 * whether there is income and counts the timer starts, while the fixture counts IncomeEnable
 * events. ShowIncomePanel decides about the panel at once but starts the clock only after a delay,
 * so the tests move time on with Seconds.
 */
#include <gtest/gtest.h>

#include "game/ui/panel_ports.h"
#include "result_screens_fixture.h"

namespace game::testing {
namespace {

class FakeIncome : public OfflineIncomePort {
public:
    bool ShowIncome() override { return hasIncome; }
    void StartTimerDate() override { ++timersStarted; }

    bool hasIncome = true;
    int timersStarted = 0;
};

class IncomePanelTest : public ResultScreensTest {
protected:
    // The panel has to be bound to the manager before ShowIncomePanel is called, and the answer of
    // the port is fixed here for the whole case.
    FakeIncome& StartWithIncome(bool hasIncome) {
        PanelManager& panels = Start();
        engine::GameObject& panel = world_->CreateObject("IncomePanel", &panels.transform());
        panel.SetActive(false);
        panels.offlineIncome.Bind(panel);
        auto& income = world_->CreateObject("Income").AddComponent<FakeIncome>();
        income.hasIncome = hasIncome;
        busConnections_ +=
            GameEventManager::Instance().IncomeEnable.Subscribe<&IncomePanelTest::OnIncome>(this);
        return income;
    }
    void OnIncome() { ++incomeRaised_; }
    bool IsPanelActive() { return Panels().offlineIncome->activeSelf(); }

    int incomeRaised_ = 0;
};

TEST_F(IncomePanelTest, TheIncomeIsOfferedOncePerRunOfTheAppAndItsClockStartsAfterAMoment) {
    struct Case {
        bool alreadyShown, hasIncome;
        bool panelActive;
        int incomeRaised;
    };
    // The panel opens only if it was not shown before and there is income. The clock starts in all
    // three cases.
    const Case cases[] = {
        {false, true, true, 1},
        {false, false, false, 0},
        {true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.alreadyShown) + std::to_string(c.hasIncome));
        incomeRaised_ = 0;
        FakeIncome& income = StartWithIncome(c.hasIncome);
        Save().IncomeShow = c.alreadyShown;
        // Switched on beforehand, so an inactive panel afterwards proves that the call hid it.
        Panels().offlineIncome->SetActive(true);
        Panels().ShowIncomePanel();
        EXPECT_EQ(IsPanelActive(), c.panelActive);
        EXPECT_EQ(incomeRaised_, c.incomeRaised);
        // The flag is set even when there was no income to offer.
        EXPECT_TRUE(Save().IncomeShow);
        // Not started at once, started within 0.3 seconds, and not started again during the next
        // second.
        EXPECT_EQ(income.timersStarted, 0);
        Seconds(0.3f);
        EXPECT_EQ(income.timersStarted, 1);
        Seconds(1.0f);
        EXPECT_EQ(income.timersStarted, 1);
    }
}

// The pending start must go with the screens, or the clock would run for a panel that was closed.
TEST_F(IncomePanelTest, HidingAllScreensBeforeTheMomentCancelsTheClock) {
    FakeIncome& income = StartWithIncome(true);
    Panels().ShowIncomePanel();
    Panels().HideAllScreens();
    Seconds(1.0f);
    EXPECT_EQ(income.timersStarted, 0);
}

}  // namespace
}  // namespace game::testing
