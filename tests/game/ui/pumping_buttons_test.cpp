/*
 * Checks the start screen's upgrade buttons: how they look for a given wallet and advert policy,
 * and what a press does to the money, the saved levels and the prices. Each test opens the screen
 * through StartScreen, presses buttons by name, and compares the PumpingElement's widgets with the
 * save. The expected numbers come from the fixture's record, where damage at level 1 costs 100 and
 * health 60.
 */
#include <gtest/gtest.h>

#include "pumping_fixture.h"

namespace game::testing {
namespace {

using PumpingButtonsTest = PumpingTest;

TEST_F(PumpingButtonsTest, EachButtonShowsWhetherItCanBeBoughtOfferedForAnAdvertOrNeither) {
    // Affordable is a price button that can be pressed, Advert puts the advert button in its
    // place, and Off leaves the price button visible but dead and still.
    enum class Look { Affordable, Advert, Off };
    struct Case {
        int money;
        engine::AdvertPolicy adverts;
        Look damage;  // costs 100, the dearest, so the one that may offer the advert
        Look health;  // costs 60
    };
    // 80 covers health but not damage. 50 covers neither, yet only damage turns to the advert,
    // because health is not the dearest.
    const Case cases[] = {
        {100, engine::AdvertPolicy::Watch, Look::Affordable, Look::Affordable},
        {80, engine::AdvertPolicy::Watch, Look::Advert, Look::Affordable},
        {80, engine::AdvertPolicy::Unavailable, Look::Off, Look::Affordable},
        {50, engine::AdvertPolicy::Watch, Look::Advert, Look::Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        StartScreen(c.money, c.adverts);
        for (const auto& [type, look] :
             {std::pair{PumpingType::DAMAGE, c.damage}, std::pair{PumpingType::HEALTH, c.health}}) {
            SCOPED_TRACE(static_cast<int>(type));
            PumpingElement& button = Button(type);
            const bool damage = type == PumpingType::DAMAGE;
            EXPECT_EQ(button.priceTMP->text, damage ? "100" : "60");
            EXPECT_EQ(button.level->text, "LVL 1");
            // Exactly one of the pair is visible: the advert button replaces the price button
            // rather than joining it.
            EXPECT_EQ(IsShown(hud_buttons::PumpingButton(type)), look != Look::Advert);
            EXPECT_EQ(IsShown(hud_buttons::PumpingButton(type, true)), look == Look::Advert);
            EXPECT_EQ(button.moneyButton->interactable(), look == Look::Affordable);
            EXPECT_EQ(button.isAnimate(), look != Look::Off);
            const PumpingElement::Look& background =
                look == Look::Affordable ? button.backgroundOnSprite
                : look == Look::Advert   ? button.backgroundAdvertisingSprite
                                         : button.backgroundOffSprite;
            EXPECT_EQ(button.background->color, background.color);
            // Icons have two states against the background's three: an upgrade offered for an
            // advert keeps its normal icon.
            const std::string& icon =
                look == Look::Off ? (damage ? button.damageOffSprite : button.healthOffSprite)
                                  : (damage ? button.damageSprite : button.healthSprite);
            EXPECT_EQ(button.icon->sprite, icon);
        }
    }
}

TEST_F(PumpingButtonsTest, ACheaperUnaffordableButtonOffersTheAdvertOnlyWhenAllMay) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        // 50 is short of both prices, so the setting alone decides whether health offers an advert
        // as well.
        StartScreen(50, engine::AdvertPolicy::Watch, {{"setAllButtonReward", all}});
        EXPECT_TRUE(IsShown(hud_buttons::PumpingButton(PumpingType::DAMAGE, true)));
        EXPECT_EQ(IsShown(hud_buttons::PumpingButton(PumpingType::HEALTH, true)), all);
    }
}

TEST_F(PumpingButtonsTest, BuyingRaisesTheLevelAndPriceAndRefreshesTheOtherButton) {
    StartScreen(300);
    // Asserted rather than expected, as all the figures below rest on this purchase: 300 - 100
    // leaves 200, and the next level costs 150.
    ASSERT_TRUE(Press(hud_buttons::PumpingButton(PumpingType::DAMAGE)));
    EXPECT_EQ(Save().GetMoney(), 200);
    EXPECT_EQ(Save().charInfo.Value().levelDamage, 2);
    EXPECT_EQ(Button(PumpingType::DAMAGE).level->text, "LVL 2");
    EXPECT_EQ(Button(PumpingType::DAMAGE).priceTMP->text, "150");
    EXPECT_EQ(LightPulses(), 1);
    EXPECT_EQ(audio_->calls, std::vector<std::string>{"sfx_button_click"});

    // The second purchase is charged the raised price: 200 - 150 leaves 50.
    ASSERT_TRUE(Press(hud_buttons::PumpingButton(PumpingType::DAMAGE)));
    EXPECT_EQ(Save().GetMoney(), 50);
    // 50 left: neither can be bought now; the dearer one offers the advert.
    EXPECT_EQ(Button(PumpingType::DAMAGE).priceTMP->text, "200");
    EXPECT_TRUE(IsShown(hud_buttons::PumpingButton(PumpingType::DAMAGE, true)));
    EXPECT_FALSE(Button(PumpingType::HEALTH).moneyButton->interactable());
    EXPECT_EQ(Button(PumpingType::HEALTH).level->text, "LVL 1");
    // Press reports failure on a button that can't be used, and the wallet must stay as it was.
    EXPECT_FALSE(Press(hud_buttons::PumpingButton(PumpingType::HEALTH)));
    EXPECT_EQ(Save().GetMoney(), 50);
    // A press on the row never starts the run.
    EXPECT_EQ(firstTaps_, 0);
}

TEST_F(PumpingButtonsTest, AWatchedAdvertGivesTheLevelFreeThenTheOfferRestsForItsCoolDown) {
    struct Case {
        engine::AdvertPolicy adverts;
        int damageLevel;
        bool offeredAfter;
    };
    // Only an advert watched to the end grants the level and starts the cool-down; a cancelled one
    // changes nothing and stays on offer.
    const Case cases[] = {
        {engine::AdvertPolicy::Watch, 2, false},
        {engine::AdvertPolicy::Cancel, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.adverts));
        StartScreen(50, c.adverts);
        const std::string advert = hud_buttons::PumpingButton(PumpingType::DAMAGE, true);
        ASSERT_TRUE(Press(advert));
        // One second falls inside the 2 s cool-down; the further 2.5 s below bring the total to
        // 3.5 s, past its end.
        Seconds(1.0f);
        EXPECT_EQ(Save().GetMoney(), 50);
        EXPECT_EQ(Save().charInfo.Value().levelDamage, c.damageLevel);
        EXPECT_EQ(IsShown(advert), c.offeredAfter);
        // Once the cool-down has run, the dearest unaffordable upgrade offers it again.
        Seconds(2.5f);
        EXPECT_TRUE(IsShown(advert));
        // After the free level the price is 150, still more than the 50 in the wallet, so the
        // offer has reason to return.
        EXPECT_EQ(Button(PumpingType::DAMAGE).priceTMP->text, c.damageLevel == 2 ? "150" : "100");
    }
}

TEST_F(PumpingButtonsTest, ASpeedSlotCostsNothingAndBuysNothing) {
    // Raising showElementsUI from the fixture's 2 to 3 brings in the speed slot. An empty wallet
    // shows that its price of 0 can still be met.
    StartScreen(0, engine::AdvertPolicy::Watch, {{"showElementsUI", 3}});
    PumpingElement& speed = Button(PumpingType::SPEED);
    EXPECT_EQ(speed.priceTMP->text, "0");
    EXPECT_EQ(speed.RewardPumpingKey(), "none");
    ASSERT_TRUE(Press(hud_buttons::PumpingButton(PumpingType::SPEED)));
    EXPECT_EQ(Save().GetMoney(), 0);
    EXPECT_EQ(Save().charInfo.Value().levelDamage, 1);
    EXPECT_EQ(Save().charInfo.Value().levelHealth, 1);
}

TEST_F(PumpingButtonsTest, TheStartScreenShownAgainHasOneSetOfButtons) {
    StartScreen(100);
    Panels().HideAllScreens();
    ShowStartScreen();
    // One element each for damage and health; a second showing that built new ones beside the old
    // would give four.
    EXPECT_EQ(world_->FindObjectsOfType<PumpingElement>(true).size(), 2u);
}

}  // namespace
}  // namespace game::testing
