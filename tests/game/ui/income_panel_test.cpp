#include <gtest/gtest.h>

#include <string>

#include "engine/core/connection.h"
#include "engine/platform/device_clock.h"
#include "game/combat/offline_income_controller.h"
#include "game/ui/income_currency.h"
#include "game/ui/income_panel.h"
#include "game/ui/result_screens_pilot.h"
#include "hud_fixture.h"

namespace game::testing {
namespace {

using engine::AdvertPolicy;

constexpr const char* kIncomeStamp = "2026-06-01 12:00:00";
constexpr float kDeclineAfter = 5.0f;

// A level-2 player back after 61 s away with a top upgrade price of 500: 305 to collect, 915
// with the advert.
class IncomePanelTest : public HudTest {
protected:
    ~IncomePanelTest() override {
        world_.reset();
        engine::DeviceClock::InstallDevice(nullptr);
    }

    void StartIncome(AdvertPolicy adverts = AdvertPolicy::Watch, double secondsAway = 61,
                     bool alreadyShown = false) {
        StartHud({.adverts = adverts, .level = 2});
        Save().IncomeShow = alreadyShown;
        Save().dateTimeIncome.SetValue({{}, kIncomeStamp});
        const engine::DateTime stamp = engine::DateTime::Parse(kIncomeStamp).value();
        engine::DeviceClock::InstallDevice(
            engine::DeviceClock::StartingAt(stamp.AddSeconds(secondsAway)));
        auto& income = world_->CreateObject("Income").AddComponent<OfflineIncomeController>();
        income.SetOfflineIncome({.maxTimeOffline = 3600,
                                 .timeStartIncome = 60,
                                 .reductionFactor = 100,
                                 .currencyMultiplier = 3,
                                 .timeStartButton = static_cast<int>(kDeclineAfter),
                                 .timerSaved = 30});
        pumpingConnection_ = GameEventManager::Instance()
                                 .PumpingButtonClicked.Subscribe<&IncomePanelTest::OnPumping>(this);
        ShowStartScreen();
        PlayerPumpingController::Instance()->prices = {200, 500};
        Panels().offlineIncome->SetActive(alreadyShown);  // a panel left up is taken down
        Panels().ShowIncomePanel();
        Frame();
    }
    // The upgrade buttons raise it too when the start screen comes up.
    void OnPumping() { ++pumpingClicks_; }

    IncomePanel& Panel() { return *Panels().offlineIncome->GetComponent<IncomePanel>(); }
    bool IsPanelUp() { return Panels().offlineIncome->activeSelf(); }
    std::string LabelOf(const engine::ui::Text* text) { return text ? text->text : "(none)"; }
    std::string IncomeLabel(bool multiplied) {
        for (auto* label : Panels().offlineIncome->GetComponentsInChildren<IncomeCurrency>(true)) {
            if (label->isShowMultiplier == multiplied) return LabelOf(label->currencyAmount.get());
        }
        return "(none)";
    }
    static std::string Stamp() { return Save().dateTimeIncome.Value().dateTimeString; }

    int pumpingClicks_ = 0;
    engine::Connection pumpingConnection_;
};

TEST_F(IncomePanelTest, ThePanelOffersThePlainAndTheTripledIncome) {
    StartIncome();
    ASSERT_TRUE(IsPanelUp());
    EXPECT_EQ(LabelOf(Panel().currencyAmount.get()), "x3");
    EXPECT_EQ(LabelOf(Panel().currencyAmountRew.get()), "x3");
    EXPECT_EQ(Panel().multiplier, 3);
    EXPECT_EQ(IncomeLabel(false), "+305");
    EXPECT_EQ(IncomeLabel(true), "+915");
    EXPECT_EQ(Panel().multiplyCurrencyButton->placement, "ad_rewarded_offlineincomemult");
    EXPECT_EQ(Save().GetMoney(), 0) << "nothing is credited before a press";
}

TEST_F(IncomePanelTest, AMoneyLabelShowsTheIncomeTimesItsMultiplierWithAPlus) {
    struct Case {
        bool isShowMultiplier, isShowAddSymbol;
        const char* text;
    };
    const Case cases[] = {
        {true, true, "+915"}, {false, true, "+305"}, {true, false, "915"}, {false, false, "305"}};
    StartIncome();
    for (const Case& c : cases) {
        engine::GameObject& object = world_->CreateObject("Label", &Panel().transform());
        auto& text = object.AddComponent<engine::ui::Text>();
        object.SetActive(false);
        auto& label = object.AddComponent<IncomeCurrency>();
        label.currencyAmount.Bind(object);
        label.isShowMultiplier = c.isShowMultiplier;
        label.isShowAddSymbol = c.isShowAddSymbol;
        object.SetActive(true);
        label.Show();
        EXPECT_EQ(text.text, c.text);
    }
}

// The decline button comes up after the tuning's seconds and cannot be pressed before.
TEST_F(IncomePanelTest, DecliningPaysThePlainIncomeOnceTheButtonHasAppeared) {
    StartIncome();
    Seconds(kDeclineAfter - 1.0f);
    EXPECT_FALSE(Press(hud_buttons::kIncomeNo));
    Seconds(1.5f);
    pumpingClicks_ = 0;
    ASSERT_TRUE(Press(hud_buttons::kIncomeNo));
    EXPECT_EQ(Save().GetMoney(), 305);
    EXPECT_EQ(pumpingClicks_, 1);
    EXPECT_FALSE(IsPanelUp());
    // The next level's start screen in the same run of the app asks no more.
    Panels().ShowIncomePanel();
    Frame();
    EXPECT_FALSE(IsPanelUp());
    EXPECT_TRUE(Press(hud_buttons::kStartTapArea)) << "the start screen is uncovered again";
    EXPECT_EQ(Save().GetMoney(), 305);
}

TEST_F(IncomePanelTest, TheAdvertMultipliesWhenWatchedAndPaysThePlainIncomeWhenClosedEarly) {
    struct Case {
        AdvertPolicy adverts;
        int money;
    };
    for (const Case& c : {Case{AdvertPolicy::Watch, 915}, Case{AdvertPolicy::Cancel, 305}}) {
        SCOPED_TRACE(engine::AdvertPolicyName(c.adverts));
        StartIncome(c.adverts);
        Seconds(0.3f);  // the button has seen its advert
        pumpingClicks_ = 0;
        ASSERT_TRUE(Press(hud_buttons::kIncomeMultiply));
        EXPECT_EQ(Save().GetMoney(), 0) << "paid when the advert closes";
        Seconds(1.0f);
        EXPECT_EQ(Save().GetMoney(), c.money);
        EXPECT_EQ(pumpingClicks_, 1);
        EXPECT_FALSE(IsPanelUp());
    }
}

// The first press answers for both buttons: whatever is pressed while the advert plays, the
// income is credited once.
TEST_F(IncomePanelTest, PressingBothButtonsCreditsTheIncomeOnce) {
    struct Case {
        const char* what;
        bool declineFirst;
        int money;
    };
    const Case cases[] = {{"advert, then decline", false, 915},
                          {"decline, then advert", true, 305}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartIncome();
        Seconds(kDeclineAfter + 1.0f);
        pumpingClicks_ = 0;
        if (c.declineFirst) {
            Panel().OnClickNO();
            Panel().OnClickReward();
        } else {
            Panel().OnClickReward();
            EXPECT_TRUE(Panel().isAdvertOpen());
            EXPECT_FALSE(Press(hud_buttons::kIncomeNo));
            Panel().OnClickNO();
            Panel().OnClickReward();
        }
        Seconds(1.0f);
        EXPECT_EQ(Save().GetMoney(), c.money);
        EXPECT_EQ(pumpingClicks_, 1);
    }
}

TEST_F(IncomePanelTest, TheIncomeIsOfferedOncePerRunOfTheApp) {
    struct Case {
        const char* what;
        bool alreadyShown;
        double secondsAway;
        bool panelUp;
    };
    const Case cases[] = {
        {"income waiting", false, 61, true},
        {"too short away", false, 60, false},
        {"asked before", true, 61, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartIncome(AdvertPolicy::Watch, c.secondsAway, c.alreadyShown);
        EXPECT_EQ(IsPanelUp(), c.panelUp);
        EXPECT_TRUE(Save().IncomeShow);
        EXPECT_EQ(Save().GetMoney(), 0);
    }
}

// The bot's way through the panel: the advert while one is ready and adverts are taken, else
// the plain claim once it has come up, never before.
TEST_F(IncomePanelTest, ThePilotTakesTheAdvertOrWaitsForTheClaim) {
    struct Case {
        AdvertPolicy adverts;
        bool tryAdverts;
        const char* first;
        int money;
    };
    const Case cases[] = {
        {AdvertPolicy::Watch, true, hud_buttons::kIncomeMultiply, 915},
        {AdvertPolicy::Cancel, true, hud_buttons::kIncomeMultiply, 305},
        {AdvertPolicy::Unavailable, true, hud_buttons::kIncomeNo, 305},
        {AdvertPolicy::Watch, false, hud_buttons::kIncomeNo, 305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::AdvertPolicyName(c.adverts)) + " " +
                     std::to_string(c.tryAdverts));
        StartIncome(c.adverts);
        std::string first;
        int firstAt = 0;
        for (int frame = 0; frame < 900 && IsPanelUp(); ++frame) {
            const std::string button = result_pilot::NextButton(*world_, c.tryAdverts);
            if (button.empty()) {
                Frame();
                continue;
            }
            if (first.empty()) {
                first = button;
                firstAt = frame;
            }
            ASSERT_TRUE(Press(button.c_str())) << button;
        }
        EXPECT_EQ(first, c.first);
        if (first == hud_buttons::kIncomeNo) {
            EXPECT_GE(firstAt, kDeclineAfter * 60);
        }
        EXPECT_FALSE(IsPanelUp());
        EXPECT_EQ(Save().GetMoney(), c.money);
    }
}

// The stamp starts a moment after the start screen and goes on through the run, so time spent
// playing is never paid as time away; hiding the screens before the moment cancels it.
TEST_F(IncomePanelTest, TheIncomeDateIsStampedThroughoutTheLevel) {
    for (const bool hideAtOnce : {false, true}) {
        SCOPED_TRACE(hideAtOnce);
        StartIncome(AdvertPolicy::Watch, 10);
        ASSERT_FALSE(IsPanelUp());
        if (hideAtOnce) Panels().HideAllScreens();
        Seconds(1.0f);
        if (!hideAtOnce) {
            EXPECT_TRUE(Press(hud_buttons::kStartTapArea));
        }
        Seconds(29.0f);
        if (hideAtOnce) {
            EXPECT_EQ(Stamp(), kIncomeStamp);
        } else {
            const auto stamped = engine::DateTime::Parse(Stamp());
            ASSERT_TRUE(stamped.ok()) << Stamp();
            EXPECT_LT(engine::DeviceClock::Device().Now().SecondsSince(stamped.value()), 2.0);
        }
    }
}

}  // namespace
}  // namespace game::testing
