/*
 * Builds the four result screens out of widgets in code when the layout object wakes. Each builder
 * makes a shaded root, places the widgets down from its top edge, then adds the screen's component
 * to that root and points its links at the widgets. From there the screen components work through
 * those links alone; no reference is kept here. The buttons are named by the result_buttons
 * constants, which are also what the result screens pilot returns as the next press, so both sides
 * must go on using the same ones.
 */
#include "game/ui/result_screens_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/state_switcher.h"
#include "game/ui/combat_lose_screen.h"
#include "game/ui/element_currency.h"
#include "game/ui/keys_panel_maker.h"
#include "game/ui/result.h"
#include "game/ui/result_button_names.h"
#include "game/ui/revive_screen.h"
#include "game/ui/reward_button_maker.h"
#include "game/ui/ui_kit.h"
#include "game/ui/win_screen.h"

namespace game {
namespace {

using engine::Vector2;
using namespace ui_kit;

// Hands the link the object that owns the part rather than the part itself, so one helper serves
// images, texts, buttons, counters and bars alike.
template <class TLink>
void BindTo(TLink& link, engine::Component& part) {
    link.Bind(part.gameObject());
}

// A fixed heading in the same place and size as Header's, for a screen that has no win or lose
// state to switch between. It adds neither a StateSwitcher nor a Result.
void Title(engine::Transform& screen, const std::string& text, engine::Color color) {
    Label("Title", screen, text, 104.0f, kTop, {0.0f, -330.0f}, {960.0f, 170.0f}, true, color);
}

// Every result screen carries both headers, the win header as state 0 and the lose header as
// state 1, and starts in its own. The other header is hidden from the start, so the first
// frame a screen is drawn already shows only its own.
void Header(engine::Transform& screen, bool isWin, const std::string& loseText) {
    engine::ui::RectTransform& header =
        Element("Header", screen, kTop, {0.0f, -330.0f}, {960.0f, 170.0f});
    // Both labels are centred in the header box at its full size, so they lie exactly over each
    // other and only one may be active at a time.
    const auto title = [&header](const char* name, const std::string& text, engine::Color color) {
        return &Label(name, header.transform(), text, 104.0f, kCentre, {}, {960.0f, 170.0f}, true,
                      color)
                    .gameObject();
    };
    engine::GameObject* win = title("WinHeader", "LEVEL COMPLETE", palette::kGold);
    engine::GameObject* lose = title("LoseHeader", loseText, palette::kRed);
    (isWin ? lose : win)->SetActive(false);
    auto& switcher = header.gameObject().AddComponent<StateSwitcher>();
    // The slots must exist before they are indexed, and their order is the meaning of the state
    // number: initialState below picks 0 for win and 1 for lose, so swapping the two binds would
    // show the wrong header.
    switcher.objects.resize(2);
    switcher.objects[0].stateObjects.emplace_back().Bind(*win);
    switcher.objects[1].stateObjects.emplace_back().Bind(*lose);
    switcher.initialState = isWin ? 0 : 1;
    switcher.initiateOnStart = true;
    // Result goes on the screen's root, not on the header, and reaches the switcher through this
    // link.
    screen.gameObject().AddComponent<Result>().headerSwitcher.Bind(header.gameObject());
}

// The row is 640 wide. The coin covers 15 to 135 from its left edge, and the amount, centred at
// 320 + 70 = 390, covers 150 to 630, so a long sum has 480 units before it meets the coin.
MoneyCounter& Money(engine::Transform& screen, float y) {
    engine::ui::RectTransform& row = Element("Money", screen, kTop, {0.0f, y}, {640.0f, 150.0f});
    Fill(Element("Coin", row.transform(), {0.0f, 0.5f}, {75.0f, 0.0f}, {120.0f, 120.0f}),
         palette::kGold, "symbol:$");
    engine::ui::Text& amount = Label("Amount", row.transform(), "0", 110.0f, {0.5f, 0.5f},
                                     {70.0f, 0.0f}, {480.0f, 150.0f}, true, palette::kGold);
    auto& counter = row.gameObject().AddComponent<MoneyCounter>();
    BindTo(counter.label, amount);
    return counter;
}

// Across the 860 units of the panel the icon covers 20 to 130, the track 170 to 710 and the
// percentage 720 to 850. Widening one of them means moving its neighbours.
InventoryProgressBar& Bar(const std::string& name, engine::Transform& screen, float y) {
    engine::ui::RectTransform& root = Element(name, screen, kTop, {0.0f, y}, {860.0f, 130.0f});
    Fill(root, palette::kPanel, "rounded");
    engine::ui::Image& icon =
        Fill(Element("Icon", root.transform(), {0.0f, 0.5f}, {75.0f, 0.0f}, {110.0f, 110.0f}),
             palette::kText);
    engine::ui::RectTransform& track =
        Element("Track", root.transform(), kCentre, {10.0f, 0.0f}, {540.0f, 56.0f});
    Fill(track, palette::kShade, "rounded");
    engine::ui::RectTransform& fillRect = FullScreen("Fill", track.transform());
    engine::ui::Image& fill = Fill(fillRect, palette::kGreen);
    // The fill spans the whole track and is cut by its fill amount, so progress changes that
    // amount and not the rectangle's size.
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    engine::ui::Text& percent = Label("Percent", root.transform(), "0", 48.0f, {1.0f, 0.5f},
                                      {-75.0f, 0.0f}, {130.0f, 100.0f}, true);
    auto& bar = root.gameObject().AddComponent<InventoryProgressBar>();
    BindTo(bar.itemIcon, icon);
    BindTo(bar.itemBar, fill);
    BindTo(bar.itemBarText, percent);
    // The whole bar, icon and text included, stays hidden until something activates its root.
    root.gameObject().SetActive(false);
    return bar;
}

// On the boost button's corner: how much of a whole element the boost gives.
void BoostShare(engine::Transform& button) {
    engine::ui::RectTransform& badge =
        Element("BoostShare", button, {1.0f, 1.0f}, {-40.0f, -5.0f}, {190.0f, 76.0f});
    // The badge hangs over the button's top right corner, so its background lets presses through
    // to the button.
    Fill(badge, palette::kGold, "rounded").SetRaycastTarget(false);
    engine::ui::Text& share = Label("Share", badge.transform(), "+0%", 46.0f, kCentre, {},
                                    {180.0f, 72.0f}, true, palette::kPanel);
    BindTo(badge.gameObject().AddComponent<ElementCurrency>().currencyAmount, share);
}

void BuildWinScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("WinScreen", parent);
    engine::Transform& screen = root.transform();
    Header(screen, true, "LEVEL FAILED");
    // Above the header, clear of everything the screen had before the chest game came.
    KeysPanel& keys = MakeKeysPanel("Keys", screen, kTop, {0.0f, -170.0f});
    MoneyCounter& money = Money(screen, -560.0f);
    InventoryProgressBar& elementBar = Bar("ElementBar", screen, -780.0f);
    InventoryProgressBar& skinBar = Bar("SkinBar", screen, -940.0f);
    // Centred between the other two bars and overlapping both: it covers 795 to 925 below the top,
    // they cover 715 to 845 and 875 to 1005. It can be shown in place of them but not beside them.
    InventoryProgressBar& oneBar = Bar("OneBar", screen, -860.0f);
    // The 240 units to the next button leave room for this one's no-adverts message. The button
    // ends at 1230, the message covers 1264 to 1308, and the multiply button starts at 1310.
    RewardButton& boost = MakeRewardButton(result_buttons::kWinBoost, screen, "BOOST ELEMENT",
                                           palette::kBlue, -1150.0f);
    BoostShare(boost.transform());
    RewardButton& multiply = MakeRewardButton(result_buttons::kWinMultiply, screen, "x3 MONEY",
                                              palette::kGreen, -1390.0f);
    engine::ui::Button& next = MakeButton(result_buttons::kWinContinue, screen, "CONTINUE",
                                          palette::kGrey, kTop, {0.0f, -1640.0f}, {480.0f, 120.0f});
    auto& win = root.gameObject().AddComponent<WinScreen>();
    BindTo(win.elementProgressBar, elementBar);
    BindTo(win.skinProgressBar, skinBar);
    BindTo(win.oldProgressBar, oneBar);
    BindTo(win.multiplyCurrencyButton, multiply);
    BindTo(win.elementBoostButton, boost);
    BindTo(win.continueButton, next);
    BindTo(win.moneyCounter, money);
    BindTo(win.keysPanel, keys);
}

void BuildLoseScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("LoseScreen", parent);
    engine::Transform& screen = root.transform();
    Header(screen, false, "LEVEL FAILED");
    MoneyCounter& money = Money(screen, -600.0f);
    // The only button on this screen, so it takes the green that marks an advert button on the
    // other screens, where the plain button is grey.
    engine::ui::Button& restart =
        MakeButton(result_buttons::kLoseRestart, screen, "RESTART", palette::kGreen, kTop,
                   {0.0f, -1400.0f}, {600.0f, 160.0f});
    auto& lose = root.gameObject().AddComponent<LoseScreen>();
    BindTo(lose.restartButton, restart);
    BindTo(lose.moneyCounter, money);
}

void BuildCombatLoseScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("CombatLoseScreen", parent);
    engine::Transform& screen = root.transform();
    Header(screen, false, "DEFEATED");
    MoneyCounter& money = Money(screen, -600.0f);
    engine::ui::Text& hint =
        Label("PumpingDescription", screen, "Upgrade health and damage to beat the boss", 46.0f,
              kTop, {0.0f, -860.0f}, {900.0f, 130.0f}, false, palette::kGold);
    // Its no-adverts message covers 1314 to 1358 below the top, between this button's end at 1280
    // and the restart button's start at 1440.
    RewardButton& multiply = MakeRewardButton(result_buttons::kCombatLoseMultiply, screen,
                                              "x3 MONEY", palette::kGreen, -1200.0f);
    engine::ui::Button& restart =
        MakeButton(result_buttons::kCombatLoseRestart, screen, "RESTART", palette::kGrey, kTop,
                   {0.0f, -1500.0f}, {480.0f, 120.0f});
    auto& lose = root.gameObject().AddComponent<CombatLoseScreen>();
    BindTo(lose.restartButton, restart);
    BindTo(lose.moneyCounter, money);
    BindTo(lose.multiplyCurrencyButton, multiply);
    lose.pumpingDescription.Bind(hint.gameObject());
}

void BuildReviveScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("ReviveScreen", parent);
    engine::Transform& screen = root.transform();
    Title(screen, "REVIVE?", palette::kText);
    engine::ui::RectTransform& dial =
        Element("Countdown", screen, kTop, {0.0f, -800.0f}, {420.0f, 420.0f});
    // Discs with no letter: the fill drains round the dial like a clock hand.
    Fill(dial, palette::kPanel, "symbol: ");
    // ReviveScreen sets this image's fill amount each frame to the time left over the full time:
    // with 2 of 5 seconds left it is 0.4. The image must be of the Filled type for that to show as
    // a shrinking disc.
    engine::ui::Image& fill =
        Fill(FullScreen("CountdownFill", dial.transform()), palette::kGreen, "symbol: ");
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Radial360;
    // The text matches the default reviveTime of 5. The countdown then overwrites it with the
    // seconds left rounded up, so 4.2 still reads 5.
    engine::ui::Text& seconds =
        Label("Seconds", dial.transform(), "5", 180.0f, kCentre, {}, {300.0f, 240.0f}, true);
    // No placement or click action is set here; ReviveScreen::Show supplies both every time the
    // screen is shown.
    RewardButton& revive =
        MakeRewardButton(result_buttons::kRevive, screen, "REVIVE", palette::kGreen, -1260.0f);
    engine::ui::Button& no = MakeButton(result_buttons::kReviveNo, screen, "NO, THANKS",
                                        palette::kGrey, kTop, {0.0f, -1520.0f}, {480.0f, 120.0f});
    // ReviveScreen::Awake subscribes to the no button only if its link is already bound, so these
    // binds have to be done before the component wakes.
    auto& screenComponent = root.gameObject().AddComponent<ReviveScreen>();
    BindTo(screenComponent.fillSprite, fill);
    BindTo(screenComponent.fillText, seconds);
    BindTo(screenComponent.reviveButton, revive);
    BindTo(screenComponent.noButton, no);
}

}  // namespace

// The builders share nothing but this parent, so a screen can be added or dropped without touching
// the others.
void ResultScreensLayout::Awake() {
    engine::Transform& parent = transform();
    BuildWinScreen(parent);
    BuildLoseScreen(parent);
    BuildCombatLoseScreen(parent);
    BuildReviveScreen(parent);
}

}  // namespace game
