/*
 * Builds five screens in code as trees of objects, then hands the changing parts to the components
 * that drive them. Each builder works the same way: make a hidden root, lay out the elements, then
 * bind the parts to the links of a component on that root. Siblings are drawn in the order they
 * are created, so moving a call can put a panel over the part it should back. Where the number of
 * items is not known here, as with level dots, upgrade buttons and multiplier marks, the component
 * gets a function that builds one item on demand.
 */
#include "game/ui/hud_screens_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/toggle.h"
#include "game/look/darkness_replacer.h"
#include "game/ui/combat_hud_screen.h"
#include "game/ui/currency.h"
#include "game/ui/hud_button_names.h"
#include "game/ui/hud_manager.h"
#include "game/ui/hud_screen.h"
#include "game/ui/income_currency.h"
#include "game/ui/income_panel.h"
#include "game/ui/inventory_screens_layout.h"
#include "game/ui/keys_panel_maker.h"
#include "game/ui/level_counter.h"
#include "game/ui/level_currency.h"
#include "game/ui/level_restart_button.h"
#include "game/ui/level_start_screen.h"
#include "game/ui/location_progress.h"
#include "game/ui/panel_manager.h"
#include "game/ui/pumping.h"
#include "game/ui/pumping_activator.h"
#include "game/ui/reward_button_maker.h"
#include "game/ui/settings_screen.h"
#include "game/ui/start_elements_panel.h"
#include "game/ui/ui_kit.h"

namespace game {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using namespace ui_kit;

// Fully transparent, for the start screen's tap area, which has to catch taps without being seen.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kHealthRed{0.93f, 0.30f, 0.34f, 1.0f};
constexpr engine::Color kDamageOrange{1.0f, 0.58f, 0.18f, 1.0f};
// A light rim around the dark panels that sit straight on the level: against a night sky a dark
// panel alone all but vanishes.
constexpr engine::Color kBacking{1.0f, 1.0f, 1.0f, 0.6f};
// Width of the rim on one side of the backed part.
constexpr float kBackingRim = 10.0f;
constexpr engine::Color kFutureTint{0.55f, 0.57f, 0.62f, 1.0f};

using HudType = HudManager::EHudType;

// Takes the component for convenience but binds the object that carries it. Links to whole
// objects, such as panel.root, are bound directly instead.
template <class TLink>
void BindTo(TLink& link, engine::Component& part) {
    link.Bind(part.gameObject());
}

// Puts the part in a group of HUD objects that can be hidden by kind.
void InHudGroup(engine::Component& part, HudType type) {
    // The kind is set after the component is added. This works because the screen's root is still
    // switched off, so HudManager's Awake runs later and finds the final kind.
    part.gameObject().AddComponent<HudManager>().hudType = type;
}

// Laid before the part it backs, so the part is drawn over it.
engine::ui::Image& Backing(const std::string& name, engine::Transform& parent, Vector2 anchor,
                           Vector2 position, Vector2 size) {
    // Doubled because the rim shows on both sides: a 130 by 130 button gets a 150 by 150 backing.
    const Vector2 rim{2.0f * kBackingRim, 2.0f * kBackingRim};
    engine::ui::Image& backing =
        Fill(Element(name, parent, anchor, position, size + rim), kBacking, "rounded");
    // The backing is larger than its part, so it would otherwise catch taps on the rim that belong
    // to whatever lies below.
    backing.SetRaycastTarget(false);
    return backing;
}

// A hidden full-screen object; its components wake when the panel manager first shows it,
// after every link below has been bound.
RectTransform& ScreenRoot(const std::string& name, engine::Transform& parent) {
    RectTransform& root = FullScreen(name, parent);
    // Has to come before anything is added to the root. On an active object, a component would
    // wake as soon as it was added, with its links still empty.
    root.gameObject().SetActive(false);
    return root;
}

// Shared by the start screen and the run's HUD, which differ only in the group passed in. The
// group is set on the badge itself, so its panel, coin and amount are hidden together.
void MoneyBadge(engine::Transform& screen, HudType group) {
    RectTransform& badge =
        Element("Money", screen, kTopRight, {-210.0f, -110.0f}, {360.0f, 120.0f});
    Fill(badge, palette::kShade, "rounded").SetRaycastTarget(false);
    Fill(Element("Coin", badge.transform(), {0.0f, 0.5f}, {65.0f, 0.0f}, {90.0f, 90.0f}),
         palette::kGold, "symbol:$")
        .SetRaycastTarget(false);
    // Moved 40 to the right of the centre to leave room for the coin at the left edge.
    engine::ui::Text& amount = Label("Amount", badge.transform(), "0", 64.0f, kCentre,
                                     {40.0f, 0.0f}, {240.0f, 100.0f}, true, palette::kGold);
    BindTo(badge.gameObject().AddComponent<Currency>().currencyAmount, amount);
    InHudGroup(badge, group);
}

// The height is counted from the top edge and negative goes down: the start screen passes -220,
// the run's HUD -240.
void LevelTitle(engine::Transform& screen, float y) {
    engine::ui::Text& text =
        Label("Level", screen, "LEVEL 1", 84.0f, kTop, {0.0f, y}, {640.0f, 120.0f}, true);
    BindTo(text.gameObject().AddComponent<LevelCounter>().levelText, text);
}

// Beside the start screen's level title: the sun, or the moon on the dark variant of a level.
void TimeOfDay(engine::Transform& screen, float y) {
    engine::ui::Image& sun = Fill(Element("TimeOfDay", screen, kTop, {-270.0f, y}, {96.0f, 96.0f}),
                                  palette::kGold, "symbol:☀");
    sun.SetRaycastTarget(false);
    // The image starts as the sun. The replacer is given that same image and the moon's sprite, so
    // no second image is needed.
    auto& replacer = sun.gameObject().AddComponent<DarknessReplacer>();
    BindTo(replacer.image, sun);
    replacer.sprite = "symbol:☾";
}

// What the level wants collected: the icons of its one or two target elements.
void StartElements(engine::Transform& screen) {
    RectTransform& panel =
        Element("StartElements", screen, kTop, {0.0f, -520.0f}, {420.0f, 190.0f});
    Fill(panel, palette::kShade, "rounded").SetRaycastTarget(false);
    Label("Caption", panel.transform(), "COLLECT", 40.0f, kTop, {0.0f, -35.0f}, {400.0f, 56.0f},
          true, palette::kGold);
    RectTransform& icons =
        Element("Icons", panel.transform(), kBottom, {0.0f, 65.0f}, {400.0f, 110.0f});
    // The group places the icons, which is why they are created without a position of their own.
    // Two icons of 100 with a gap of 30 take 230 of the 400 available.
    auto& row = icons.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(30.0f);
    row.SetChildAlignment(engine::ui::ChildAlignment::MiddleCenter);
    // A target without a look of its own keeps the question mark.
    const auto icon = [&icons](const char* name) -> engine::ui::Image& {
        engine::ui::Image& image =
            Fill(Element(name, icons.transform(), kCentre, {}, {100.0f, 100.0f}), palette::kGrey,
                 "outline:?");
        image.SetRaycastTarget(false);
        return image;
    };
    auto& elements = panel.gameObject().AddComponent<StartElementsPanel>();
    BindTo(elements.layer, icons);
    // Icons are created as they are bound, so the order of these two lines is also their order in
    // the row.
    BindTo(elements.firstIcon, icon("FirstElement"));
    BindTo(elements.secondIcon, icon("SecondElement"));
}

// The location's levels as dots between this location's picture and the next one's; the next
// one is shown darkened, still to be reached.
void LocationRow(engine::Transform& screen) {
    RectTransform& row =
        Element("LocationProgress", screen, kTop, {0.0f, -330.0f}, {900.0f, 110.0f});
    engine::ui::Image& current = Fill(
        Element("CurrentLocation", row.transform(), {0.0f, 0.5f}, {55.0f, 0.0f}, {104.0f, 104.0f}),
        palette::kText, "face:");
    engine::ui::Image& next = Fill(
        Element("NextLocation", row.transform(), {1.0f, 0.5f}, {-55.0f, 0.0f}, {104.0f, 104.0f}),
        kFutureTint, "face:");
    // Fits between the two pictures: each takes up to 107 at its end of the 900 wide row, which
    // leaves 686. At a spacing of 18, nine dots of 56 need 648 of these 660, while a tenth would
    // need 722.
    RectTransform& dots = Element("Dots", row.transform(), kCentre, {}, {660.0f, 70.0f});
    auto& group = dots.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    group.SetSpacing(18.0f);
    group.SetChildAlignment(engine::ui::ChildAlignment::MiddleCenter);
    // Set on the row, so the pictures and the dots are hidden as one.
    InHudGroup(row, HudType::Menu);
    auto& progress = row.gameObject().AddComponent<LocationProgress>();
    progress.indicatorsTransform.Bind(dots.gameObject());
    BindTo(progress.currentImage, current);
    BindTo(progress.nextImage, next);
    // LocationProgress calls this for each dot it wants. The function captures nothing, so it
    // stays valid after this builder has returned. The inner helper does hold a reference to the
    // dot, but is used only during the call.
    progress.levelIndicator = [](engine::Transform& parent) -> LevelIndicator& {
        RectTransform& dot = Element("LevelDot", parent, kCentre, {}, {56.0f, 56.0f});
        const auto state = [&dot](const char* name, engine::Color color, const char* sprite) {
            engine::ui::Image& image = Fill(FullScreen(name, dot.transform()), color, sprite);
            image.SetRaycastTarget(false);
            return &image.gameObject();
        };
        auto& indicator = dot.gameObject().AddComponent<LevelIndicator>();
        // The three states lie on top of each other, each filling the whole dot. None is switched
        // off here; they are bound as whole objects so that the indicator can show the one it
        // needs.
        indicator.passedLevelImage.Bind(*state("Passed", palette::kGreen, "symbol:✓"));
        indicator.currentLevelImage.Bind(*state("Current", palette::kGold, "symbol:"));
        indicator.futureLevelImage.Bind(*state("Future", palette::kGrey, "outline:"));
        return indicator;
    };
}

// Sets up a scale animation from normal size to maxScale but does not start it. The caller decides
// what happens next: the start hint turns on isAnimatingOnStart, while the upgrade button hands
// its two animations to PumpingElement.
UiAnimation& Pulse(RectTransform& element, float maxScale, float seconds, bool endless) {
    auto& pulse = element.gameObject().AddComponent<UiAnimation>();
    BindTo(pulse.rectTransform, element);
    pulse.isScaleAnimation = true;
    pulse.minScale = 1.0f;
    pulse.maxScale = maxScale;
    pulse.startAnimationTime = seconds;
    pulse.startAnimatingIsEndless = endless;
    pulse.animFunction = EasingFunctions::SineEaseInOut;
    return pulse;
}

// One upgrade button: the upgrade's icon and level above a price button, or in its place an
// advert button while the upgrade is offered for an advert.
PumpingElement& BuildPumpingElement(engine::Transform& parent, PumpingType type) {
    // Anything that is not HEALTH is treated as damage here, in the caption and in the icon's
    // colour.
    const bool health = type == PumpingType::HEALTH;
    RectTransform& root =
        Element(hud_buttons::PumpingElementName(type), parent, kCentre, {}, {300.0f, 400.0f});
    // Pumping can call this builder once the screen is already awake, so the hidden root alone is
    // no protection. Switching the button off first keeps its components asleep until the links
    // below are bound. It is returned still switched off.
    root.gameObject().SetActive(false);
    engine::ui::Image& background =
        Fill(root, palette::kPanel, "rounded");  // keeps taps off the start area
    // Top to bottom, each in its own band: what the upgrade is, its icon, its level, and the
    // price button along the bottom edge.
    Label("Name", root.transform(), health ? "HEALTH" : "DAMAGE", 40.0f, kTop, {0.0f, -42.0f},
          {280.0f, 48.0f}, true, palette::kGold);
    RectTransform& iconRect =
        Element("Icon", root.transform(), kTop, {0.0f, -132.0f}, {120.0f, 120.0f});
    // Only the colour is settled here. The sprite is left out because PumpingElement receives both
    // the normal and the off sprites further down.
    engine::ui::Image& icon = Fill(iconRect, health ? kHealthRed : kDamageOrange);
    icon.SetRaycastTarget(false);
    engine::ui::Text& level = Label("Level", root.transform(), "LVL 1", 48.0f, kTop,
                                    {0.0f, -228.0f}, {280.0f, 60.0f}, true);

    // Counted from the top of the 400 high panel, the name takes 18 to 66, the icon 72 to 192, the
    // level 198 to 258 and the button 278 to 378, so nothing overlaps. Both buttons use this same
    // size and place, so only one of them should be visible at a time.
    const Vector2 buttonSize{270.0f, 100.0f};
    const Vector2 buttonAt{0.0f, 72.0f};
    engine::ui::Button& money = MakeButton(hud_buttons::PumpingButton(type), root.transform(), "",
                                           palette::kGold, kBottom, buttonAt, buttonSize);
    engine::ui::Image& coin =
        Fill(Element("Coin", money.transform(), {0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f}),
             palette::kText);
    // The coin lies over the button, so it has to let taps through to it.
    coin.SetRaycastTarget(false);
    engine::ui::Text& price = Label("Price", money.transform(), "0", 56.0f, kCentre, {30.0f, 0.0f},
                                    {200.0f, 90.0f}, true);
    engine::ui::Button& advert =
        MakeButton(hud_buttons::PumpingButton(type, true), root.transform(), "FREE",
                   palette::kGreen, kBottom, buttonAt, buttonSize);
    Fill(Element("Advert", advert.transform(), {0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f}),
         palette::kText, "symbol:▶")
        .SetRaycastTarget(false);

    auto& element = root.gameObject().AddComponent<PumpingElement>();
    BindTo(element.moneyButton, money);
    BindTo(element.advertisingButton, advert);
    // The two pulses sit on different objects, so they never write to the same scale: a single
    // quick one on the icon and a slow endless one on the whole button. At 1.05 the button grows
    // from 300 to 315 wide, so two neighbours at full size still keep 25 of the 40 between them.
    BindTo(element.animation, Pulse(iconRect, 1.25f, 0.15f, false));
    BindTo(element.constantAnimation, Pulse(root, 1.05f, 0.6f, true));
    BindTo(element.priceTMP, price);
    BindTo(element.level, level);
    BindTo(element.moneyImage, coin);
    BindTo(element.icon, icon);
    BindTo(element.background, background);
    // The three backgrounds share one sprite and differ only in colour.
    element.backgroundOnSprite = {"rounded", palette::kBlue};
    element.backgroundOffSprite = {"rounded", palette::kGrey};
    element.backgroundAdvertisingSprite = {"rounded", palette::kPanel};
    element.healthSprite = "symbol:♥";
    element.healthOffSprite = "outline:♥";
    element.damageSprite = "symbol:⚔";
    element.damageOffSprite = "outline:⚔";
    element.moneyOnSprite = "symbol:$";
    element.moneyOffSprite = "outline:$";
    // Every element carries the sprites of both upgrades, so this value is what tells it which
    // kind it is.
    element.pumpingType = type;
    return element;
}

void BuildLevelStartScreen(engine::Transform& parent) {
    RectTransform& root = ScreenRoot("LevelStartScreen", parent);
    engine::Transform& screen = root.transform();
    // Laid first, so everything else on the screen lies over it and takes its own taps.
    RectTransform& tapArea = FullScreen(hud_buttons::kStartTapArea, screen);
    // The button needs an image to receive taps. Unlike the decorations, this one keeps its
    // raycast target on.
    Fill(tapArea, kClear);
    auto& tap = tapArea.gameObject().AddComponent<engine::ui::Button>();
    LevelTitle(screen, -220.0f);
    TimeOfDay(screen, -220.0f);
    LocationRow(screen);
    StartElements(screen);
    // In the open road between the wanted elements and the fighter, never across the fighter.
    engine::ui::Text& tapToStart = Label("TapToStart", screen, "TAP TO START", 96.0f, kCentre,
                                         {0.0f, 100.0f}, {900.0f, 140.0f}, true);
    // Nothing else holds this animation, so it has to start by itself.
    Pulse(*tapToStart.GetComponent<RectTransform>(), 1.06f, 0.8f, true).isAnimatingOnStart = true;
    MoneyBadge(screen, HudType::Menu);
    // The backing cannot be a child of the button, since children are drawn over their parent. As
    // a sibling it needs its own place in the group; otherwise the light panel would stay behind
    // when the button is hidden.
    InHudGroup(Backing("SettingsBacking", screen, kTopLeft, {110.0f, -110.0f}, {130.0f, 130.0f}),
               HudType::Menu);
    engine::ui::Button& settings = MakeButton(hud_buttons::kSettings, screen, "", palette::kPanel,
                                              kTopLeft, {110.0f, -110.0f}, {130.0f, 130.0f});
    Fill(Element("Gear", settings.transform(), kCentre, {}, {90.0f, 90.0f}), palette::kText,
         "symbol:⚙")
        .SetRaycastTarget(false);
    InHudGroup(settings, HudType::Menu);
    InventoryScreensLayout::BuildInventoryButtons(screen);

    // Wide enough for three upgrade buttons: three of 300 with two gaps of 40 take 980 of the
    // 1000.
    RectTransform& row = Element("Pumping", screen, kBottom, {0.0f, 330.0f}, {1000.0f, 400.0f});
    auto& group = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    group.SetSpacing(40.0f);
    group.SetChildAlignment(engine::ui::ChildAlignment::MiddleCenter);
    auto& pumping = row.gameObject().AddComponent<Pumping>();
    // The row is left empty here; Pumping creates its buttons through this function.
    pumping.pumpingElementTemplate = BuildPumpingElement;
    BindTo(row.gameObject().AddComponent<PumpingActivator>().pumping, pumping);

    // Added last, once the tap area and the settings button it links to exist.
    auto& start = root.gameObject().AddComponent<LevelStartScreen>();
    BindTo(start.startTapArea, tap);
    BindTo(start.settingsButton, settings);
}

// Layout A: one upright bar on the left edge with the wanted elements' icons beneath it.
void BuildAdrenalinBar(AdrenalinPanel& panel, engine::Transform& parent) {
    // The 760 high root holds the track from 0 to 600, counted from the top, and the icons from
    // 645 to 755. Everything is a child of this root, so switching it off hides the whole layout,
    // the light backing included.
    RectTransform& root =
        Element("AdrenalinBar", parent, {0.0f, 0.5f}, {110.0f, 0.0f}, {110.0f, 760.0f});
    Backing("TrackBacking", root.transform(), kTop, {0.0f, -300.0f}, {70.0f, 600.0f});
    RectTransform& track =
        Element("Track", root.transform(), kTop, {0.0f, -300.0f}, {70.0f, 600.0f});
    Fill(track, palette::kShade, "rounded").SetRaycastTarget(false);
    engine::ui::Image& fill = Fill(FullScreen("Fill", track.transform()), palette::kRed);
    // A filled image draws only a fraction of itself, so the level can change without resizing the
    // rectangle.
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Vertical;
    fill.SetRaycastTarget(false);
    RectTransform& icons =
        Element("Icons", root.transform(), kBottom, {0.0f, 60.0f}, {110.0f, 110.0f});
    // Two icons of 52 and the gap of 6 take exactly the 110 of this row. Larger icons or a wider
    // gap need a wider row as well.
    auto& row = icons.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(6.0f);
    row.SetChildAlignment(engine::ui::ChildAlignment::MiddleCenter);
    engine::ui::Image& first =
        Fill(Element("Layer01", icons.transform(), kCentre, {}, {52.0f, 52.0f}), palette::kText);
    engine::ui::Image& second =
        Fill(Element("Layer02", icons.transform(), kCentre, {}, {52.0f, 52.0f}), palette::kText);
    first.SetRaycastTarget(false);
    second.SetRaycastTarget(false);

    panel.root.Bind(root.gameObject());
    BindTo(panel.adrenalinFill, fill);
    BindTo(panel.layer01Icon, first);
    BindTo(panel.layer02Icon, second);
    panel.layout.Bind(icons.gameObject());
    // The panel calls this for each mark it needs. The mark is anchored to the bar's bottom right
    // corner with no offset, so the caller still has to set its height.
    panel.multiplierMarkTemplate = [](engine::Transform& bar) -> engine::ui::Text& {
        // Beside the bar's right edge, at the height it is placed at.
        engine::ui::Text& mark = Label("Multiplier", bar, "x2", 40.0f, {1.0f, 0.0f}, {},
                                       {110.0f, 54.0f}, true, palette::kGold);
        // Puts the mark's left edge on the bar's right edge. With a pivot in the centre, 55 of its
        // 110 width would cover the bar.
        mark.GetComponent<RectTransform>()->SetPivot({0.0f, 0.5f});
        return mark;
    };
}

// Carries the parts of one bar from its builder to the binding code. The pointers own nothing; the
// objects belong to the screen's tree.
struct ElementBar {
    engine::GameObject* bar;
    engine::ui::Image* fill;
    engine::ui::Image* icon;
    engine::GameObject* zone;
    engine::GameObject* zoneBg;
    engine::ui::Text* zoneText;
};

// The zone, its background and the icon are siblings of the bar, not children, and share only its
// x. Switching the bar off therefore leaves them visible, which is why each gets a link of its
// own.
ElementBar BuildElementBar(const std::string& name, engine::Transform& parent, float x) {
    RectTransform& bar = Element(name, parent, kTop, {x, -330.0f}, {70.0f, 600.0f});
    Fill(bar, palette::kShade, "rounded").SetRaycastTarget(false);
    engine::ui::Image& fill = Fill(FullScreen("Fill", bar.transform()), palette::kText);
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Vertical;
    fill.SetRaycastTarget(false);
    // Created after the bar and before the zone, so it covers the bar's upper end and the zone's
    // text is drawn over it. Counted from the top, it spans 25 to 95 while the bar runs from 30 to
    // 630.
    RectTransform& zoneBg = Element(name + "ZoneBg", parent, kTop, {x, -60.0f}, {100.0f, 70.0f});
    Fill(zoneBg, palette::kShade, "rounded").SetRaycastTarget(false);
    RectTransform& zone = Element(name + "Zone", parent, kTop, {x, -60.0f}, {100.0f, 70.0f});
    engine::ui::Text& text = Label("Text", zone.transform(), "x2", 44.0f, kCentre, {},
                                   {100.0f, 70.0f}, true, palette::kGold);
    engine::ui::Image& icon =
        Fill(Element(name + "Icon", parent, kTop, {x, -690.0f}, {70.0f, 70.0f}), palette::kText);
    icon.SetRaycastTarget(false);
    return {&bar.gameObject(), &fill, &icon, &zone.gameObject(), &zoneBg.gameObject(), &text};
}

// Layout B: a bar per wanted element; one element uses the left bar alone.
void BuildElementBars(AdrenalinPanel& panel, engine::Transform& parent) {
    RectTransform& root =
        Element("ElementBars", parent, {0.0f, 0.5f}, {150.0f, 0.0f}, {220.0f, 760.0f});
    // At -50 and 50 the 70 wide bars keep 30 between them, while the 100 wide zones above meet
    // exactly at the middle. Moving the bars closer would make the zones overlap.
    const ElementBar one = BuildElementBar("Bar01", root.transform(), -50.0f);
    const ElementBar two = BuildElementBar("Bar02", root.transform(), 50.0f);
    // Lies on exactly the same spot as the left bar's own icon, so the two should not be shown
    // together.
    engine::ui::Image& single =
        Fill(Element("SingleIcon", root.transform(), kTop, {-50.0f, -690.0f}, {70.0f, 70.0f}),
             palette::kText);
    single.SetRaycastTarget(false);
    panel.rootB.Bind(root.gameObject());
    // The first link takes the whole bar with its track, the Image link only the part that fills.
    // Both are needed, to hide a bar and to set its level.
    panel.adrenalinFill01B.Bind(*one.bar);
    BindTo(panel.adrenalinFill01BImage, *one.fill);
    panel.adrenalinFill02B.Bind(*two.bar);
    BindTo(panel.adrenalinFill02BImage, *two.fill);
    // The numbers of these links do not follow the bars: 01 is the single icon, 02 the left bar's
    // and 03 the right bar's.
    BindTo(panel.layer01IconB, single);
    BindTo(panel.layer02IconB, *one.icon);
    BindTo(panel.layer03IconB, *two.icon);
    panel.multZone01.Bind(*one.zone);
    panel.multZone01Bg.Bind(*one.zoneBg);
    panel.multZone02.Bind(*two.zone);
    panel.multZone02Bg.Bind(*two.zoneBg);
    BindTo(panel.multZoneText01, *one.zoneText);
    BindTo(panel.multZoneText02, *two.zoneText);
}

// The level title, the keys and the adrenalin panel are put in no HUD group here, so hiding
// GamePlay through HudManager acts on the money, the restart button and its backing.
void BuildHudScreen(engine::Transform& parent) {
    RectTransform& root = ScreenRoot("HudScreen", parent);
    engine::Transform& screen = root.transform();
    // Below the top row: level on the top row would run under the money badge.
    LevelTitle(screen, -240.0f);
    MoneyBadge(screen, HudType::GamePlay);
    // Hangs under the money badge at the same x: the badge ends 170 below the top edge and this
    // starts at 195.
    RectTransform& levelMoney =
        Element("LevelMoney", screen, kTopRight, {-210.0f, -240.0f}, {300.0f, 90.0f});
    // Starts as empty text, so nothing is drawn until an amount is written.
    engine::ui::Text& earned = Label("LevelAmount", levelMoney.transform(), "", 56.0f, kCentre, {},
                                     {300.0f, 90.0f}, true, palette::kGold);
    auto& levelCurrency = levelMoney.gameObject().AddComponent<LevelCurrency>();
    BindTo(levelCurrency.currencyAmount, earned);
    levelCurrency.isShowAddSymbol = true;
    InHudGroup(levelMoney, HudType::GamePlay);

    // Takes the corner that the settings button has on the start screen. The backing and the
    // button are siblings again, so each joins the group separately.
    InHudGroup(Backing("RestartBacking", screen, kTopLeft, {110.0f, -110.0f}, {130.0f, 130.0f}),
               HudType::GamePlay);
    engine::ui::Button& restart =
        MakeButton(hud_buttons::kLevelRestart, screen, "", palette::kPanel, kTopLeft,
                   {110.0f, -110.0f}, {130.0f, 130.0f});
    Fill(Element("Arrow", restart.transform(), kCentre, {}, {90.0f, 90.0f}), palette::kText,
         "symbol:↻")
        .SetRaycastTarget(false);
    BindTo(restart.gameObject().AddComponent<LevelRestartButton>().button, restart);
    InHudGroup(restart, HudType::GamePlay);

    // Folded away until a key is picked up on the road.
    MakeKeysPanel("Keys", screen, kTop, {0.0f, -370.0f});

    RectTransform& panelRoot = FullScreen("AdrenalinPanel", screen);
    // The panel is created before its contents because both builders write into its links. It does
    // not wake early, as the HUD's root is still switched off. Both layouts are always built and
    // bound; choosing between them is left to the panel.
    auto& panel = panelRoot.gameObject().AddComponent<AdrenalinPanel>();
    BuildAdrenalinBar(panel, panelRoot.transform());
    BuildElementBars(panel, panelRoot.transform());

    // HudScreen::SetHudEnable reaches the panel through this link.
    BindTo(root.gameObject().AddComponent<HudScreen>().adrenalinPanel, panel);
}

// The two parts of a health bar that change during a fight. Like ElementBar, it only points at
// objects owned by the screen.
struct HealthBar {
    engine::ui::Image* fill;
    engine::ui::Text* text;
};

HealthBar BuildHealthBar(const std::string& name, engine::Transform& screen, float x,
                         engine::Color color, const std::string& caption) {
    // Placed at -270 and 270, the two 460 wide bars leave a gap of 80 in the middle of the screen.
    RectTransform& bar = Element(name, screen, kTop, {x, -200.0f}, {460.0f, 90.0f});
    Fill(bar, palette::kShade, "rounded").SetRaycastTarget(false);
    engine::ui::Image& fill = Fill(FullScreen("Fill", bar.transform()), color);
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    // The sign of x decides the side, which makes the bars mirror each other: -270 gives 0 and 270
    // gives 1. An x of zero would count as the right-hand bar.
    fill.fillOrigin = x < 0.0f ? 0 : 1;  // both bars empty towards the middle
    fill.SetRaycastTarget(false);
    engine::ui::Text& text =
        Label("Health", bar.transform(), "0", 56.0f, kCentre, {}, {440.0f, 86.0f}, true);
    // A child of the screen rather than of the bar, so hiding the bar would leave the name
    // standing above it.
    Label("Name", screen, caption, 44.0f, kTop, {x, -110.0f}, {460.0f, 70.0f}, true, color);
    return {&fill, &text};
}

void BuildCombatHudScreen(engine::Transform& parent) {
    RectTransform& root = ScreenRoot("CombatHudScreen", parent);
    engine::Transform& screen = root.transform();
    const HealthBar player =
        BuildHealthBar("PlayerHealth", screen, -270.0f, palette::kGreen, "YOU");
    const HealthBar enemy = BuildHealthBar("EnemyHealth", screen, 270.0f, palette::kRed, "BOSS");
    engine::ui::Text& tapToHit = Label("TapToHit", screen, "TAP TO HIT!", 80.0f, kBottom,
                                       {0.0f, 300.0f}, {900.0f, 120.0f}, true, palette::kGold);
    engine::ui::Text& knockOut = Label("KnockOut", screen, "K.O.!", 150.0f, kBottom, {0.0f, 330.0f},
                                       {900.0f, 190.0f}, true, palette::kGold);
    // Covers the same area as the tap hint: 235 to 425 above the bottom edge against 240 to 360.
    // It starts switched off so that the two texts are not drawn over each other.
    knockOut.gameObject().SetActive(false);
    auto& hud = root.gameObject().AddComponent<CombatHudScreen>();
    hud.tapHint.Bind(tapToHit.gameObject());
    hud.knockOutHint.Bind(knockOut.gameObject());
    BindTo(hud.playerFill, *player.fill);
    BindTo(hud.playerText, *player.text);
    BindTo(hud.enemyFill, *enemy.fill);
    BindTo(hud.enemyText, *enemy.text);
}

// A row of the settings panel: its caption and a sliding switch.
SettingsToggle& Switch(const char* name, const char* caption, engine::Transform& panel, float y) {
    Label(std::string(name) + "Caption", panel, caption, 60.0f, kTop, {-150.0f, y},
          {480.0f, 110.0f}, true);
    RectTransform& track = Element(name, panel, kTop, {230.0f, y}, {220.0f, 100.0f});
    // The track stays a target for taps, since the toggle sits on it. The back and the knob above
    // it let taps pass, so the whole switch reacts as one.
    Fill(track, palette::kGrey, "rounded");
    // Covers the grey track completely, so the grey is seen only when this is hidden or faded.
    engine::ui::Image& back =
        Fill(FullScreen("Back", track.transform()), palette::kGreen, "rounded");
    back.SetRaycastTarget(false);
    // The knob starts at the left end. Its place comes from SettingsToggle's own constant, so the
    // layout follows if that offset is changed.
    engine::ui::Image& knob = Fill(Element("Knob", track.transform(), kCentre,
                                           {-SettingsToggle::kKnobOffset, 0.0f}, {84.0f, 84.0f}),
                                   palette::kText, "symbol:");
    knob.SetRaycastTarget(false);
    auto& toggle = track.gameObject().AddComponent<engine::ui::Toggle>();
    // The toggle and its settings wrapper share the track's object, and the wrapper is bound to
    // the toggle and to the two images it works on.
    auto& settingsToggle = track.gameObject().AddComponent<SettingsToggle>();
    BindTo(settingsToggle.toggle, toggle);
    BindTo(settingsToggle.circle, knob);
    BindTo(settingsToggle.back, back);
    return settingsToggle;
}

void BuildSettingsScreen(engine::Transform& parent) {
    RectTransform& root = ScreenRoot("SettingsScreen", parent);
    // Left as a target for taps, so that a tap beside the panel is caught here and does not press
    // something on a screen below.
    Fill(root, palette::kShade);
    RectTransform& panel = Element("Panel", root.transform(), kCentre, {}, {900.0f, 900.0f});
    Fill(panel, palette::kPanel, "rounded");
    Label("Title", panel.transform(), "SETTINGS", 90.0f, kTop, {0.0f, -110.0f}, {800.0f, 130.0f},
          true);
    // The rows are 160 apart. The last one ends 675 below the panel's top and the close button
    // begins at 725, so a fourth row would need a taller panel.
    SettingsToggle& vibration =
        Switch(hud_buttons::kVibrationToggle, "VIBRATION", panel.transform(), -300.0f);
    SettingsToggle& sound = Switch(hud_buttons::kSoundToggle, "SOUND", panel.transform(), -460.0f);
    SettingsToggle& music = Switch(hud_buttons::kMusicToggle, "MUSIC", panel.transform(), -620.0f);
    engine::ui::Button& close =
        MakeButton(hud_buttons::kSettingsClose, panel.transform(), "OK", palette::kGreen, kBottom,
                   {0.0f, 110.0f}, {400.0f, 130.0f});
    auto& settings = root.gameObject().AddComponent<SettingsScreen>();
    BindTo(settings.vibrationsToggle, vibration);
    BindTo(settings.soundToggle, sound);
    BindTo(settings.musicToggle, music);
    BindTo(settings.closeButton, close);
}

// Both amounts on the income panel carry the add symbol; they differ in the multiplier, which is
// off for the sum on the card and on for the advert button.
IncomeCurrency& IncomeLabel(engine::ui::Text& text, bool isShowMultiplier) {
    auto& label = text.gameObject().AddComponent<IncomeCurrency>();
    BindTo(label.currencyAmount, text);
    label.isShowMultiplier = isShowMultiplier;
    label.isShowAddSymbol = true;
    return label;
}

// A gold disc with the advert's multiplier on it ("x3").
engine::ui::Text& MultiplierBadge(engine::Transform& parent, Vector2 anchor, Vector2 position,
                                  float size) {
    // Everything inside scales with the size: at 110 the text is 49.5 high in a box of 88 by 66.
    // The text is returned rather than the badge, because it is the part that gets rewritten.
    RectTransform& badge = Element("MultiplierBadge", parent, anchor, position, {size, size});
    Fill(badge, palette::kGold, "symbol:").SetRaycastTarget(false);
    return Label("Multiplier", badge.transform(), "x3", size * 0.45f, kCentre, {},
                 {size * 0.8f, size * 0.6f}, true, palette::kPanel);
}

// Over the start screen, the money earned while the game was closed: the amount on a card, an
// advert button paying it multiplied, and below it, after a few seconds, the plain claim. The
// panel manager puts it up; it starts hidden.
void BuildIncomePanel(engine::Transform& parent) {
    RectTransform& root = ShadedScreen("IncomePanel", parent);
    engine::Transform& screen = root.transform();
    // The gold rim is simply a larger panel behind the face: 916 by 756 against 900 by 740 leaves
    // 8 on each side.
    RectTransform& rim = Element("Card", screen, kTop, {0.0f, -790.0f}, {916.0f, 756.0f});
    Fill(rim, palette::kGold, "rounded").SetRaycastTarget(false);
    RectTransform& card = Element("Face", rim.transform(), kCentre, {}, {900.0f, 740.0f});
    Fill(card, palette::kPanel, "rounded").SetRaycastTarget(false);
    engine::Transform& face = card.transform();
    Label("Title", face, "WELCOME BACK!", 96.0f, kTop, {0.0f, -110.0f}, {840.0f, 130.0f}, true,
          palette::kGold);
    Label("Caption", face, "WHILE YOU WERE AWAY", 52.0f, kTop, {0.0f, -240.0f}, {840.0f, 80.0f},
          true);
    Fill(Element("Coin", face, kCentre, {-250.0f, -30.0f}, {150.0f, 150.0f}), palette::kGold,
         "symbol:$")
        .SetRaycastTarget(false);
    engine::ui::Text& earned = Label("Earned", face, "+0", 140.0f, kCentre, {80.0f, -30.0f},
                                     {480.0f, 170.0f}, true, palette::kGold);
    IncomeLabel(earned, false);
    Label("Offer", face, "WATCH AN ADVERT FOR", 46.0f, kBottom, {-75.0f, 110.0f}, {580.0f, 80.0f},
          true);
    engine::ui::Text& offer = MultiplierBadge(face, kBottom, {310.0f, 110.0f}, 110.0f);

    RewardButton& multiply =
        MakeRewardButton(hud_buttons::kIncomeMultiply, screen, "+0", palette::kGreen, -1400.0f);
    // The reward button does not hand out its text, so it is looked up; the search includes
    // inactive objects because the panel is hidden. It runs before the badge is attached to the
    // button, so the badge's text cannot be found by mistake. The button must contain a text, as
    // the result is used without a check.
    IncomeLabel(*multiply.gameObject().GetComponentInChildren<engine::ui::Text>(true), true);
    engine::ui::Text& onButton =
        MultiplierBadge(multiply.transform(), {1.0f, 1.0f}, {-20.0f, -10.0f}, 110.0f);

    engine::ui::Button& decline =
        MakeButton(hud_buttons::kIncomeNo, screen, "CLAIM", palette::kGrey, kTop, {0.0f, -1640.0f},
                   {480.0f, 120.0f});
    decline.gameObject().SetActive(false);  // the panel lets it appear when it is shown
    // Fades the button's image and its text as one, which separate colours could not do as simply.
    auto& fade = decline.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // The button is already switched off at this point, so the animation cannot start before its
    // canvas group is bound. It then runs by itself, in one direction, for 0.4 seconds.
    auto& appear = decline.gameObject().AddComponent<UiAnimation>();
    BindTo(appear.canvasGroup, fade);
    appear.isFadeAnimation = true;
    appear.isDisableButton = true;
    appear.isAnimatingOnStart = true;
    appear.startAnimatingIsOneWay = true;
    appear.startAnimationTime = 0.4f;

    auto& panel = root.gameObject().AddComponent<IncomePanel>();
    BindTo(panel.NoButton, decline);
    BindTo(panel.multiplyCurrencyButton, multiply);
    // These two links take the multiplier texts of the badges, not sums of money, whatever their
    // names suggest. The sums are written by the IncomeCurrency labels added above.
    BindTo(panel.currencyAmount, offer);
    BindTo(panel.currencyAmountRew, onButton);
    // The search goes upwards from the object the screens are built under. Without a panel manager
    // there, the income panel is still built but stays hidden with nothing here to show it.
    if (auto* panels = parent.gameObject().GetComponentInParent<PanelManager>()) {
        panels->offlineIncome.Bind(root.gameObject());
    }
}

}  // namespace

// The order of the calls is the drawing order of the screens. The settings and the income panel
// have to come after the start screen to lie over it.
void HudScreensLayout::Awake() {
    engine::Transform& parent = transform();
    BuildLevelStartScreen(parent);
    BuildHudScreen(parent);
    BuildCombatHudScreen(parent);
    BuildSettingsScreen(parent);
    BuildIncomePanel(parent);
}

}  // namespace game
