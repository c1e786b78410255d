/*
 * Builds the inventory screens as object trees in code. Each screen starts as a hidden root, gets
 * a frame with a column, and then has rows stacked down that column in the order they are made.
 * The parts a screen works with are handed over by binding its links to the objects made here.
 * Pages, dots, tabs and cells are not made at this point: the screen receives functions that build
 * them, plus settings that pair an item type with a cell builder. The start screen's buttons are
 * made separately, through a static call that needs no layout object.
 */
#include "game/ui/inventory_screens_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/room/skin_rotation.h"
#include "game/ui/inventory_button.h"
#include "game/ui/inventory_button_names.h"
#include "game/ui/inventory_screen_elements.h"
#include "game/ui/inventory_screen_skins.h"
#include "game/ui/reward_button.h"
#include "game/ui/reward_button_maker.h"
#include "game/ui/ui_kit.h"

namespace game {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using namespace ui_kit;

// Four cells of 220 with three gaps of 24 take 952 of this width; a fifth would bring that to 1196
// and run over.
constexpr float kBodyWidth = 1000.0f;
constexpr float kCellSize = 220.0f;
constexpr float kCellSpacing = 24.0f;
constexpr float kGridMargin = 20.0f;  // above and below the cells of a page

constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kBackdrop{0.07f, 0.08f, 0.14f, 1.0f};
constexpr engine::Color kCellOpen{0.25f, 0.30f, 0.44f, 1.0f};
constexpr engine::Color kCellClosed{0.11f, 0.12f, 0.18f, 1.0f};
constexpr engine::Color kCellLocked{0.36f, 0.24f, 0.52f, 1.0f};
constexpr engine::Color kDimmed{0.25f, 0.25f, 0.30f, 0.9f};

// The part only serves to reach the object it sits on, which is what the link is bound to.
template <class TLink>
void BindTo(TLink& link, engine::Component& part) {
    link.Bind(part.gameObject());
}

// A fill that ignores raycasts, so decoration laid over a button or a scroll area does not take
// the presses and swipes meant for it.
engine::ui::Image& Picture(RectTransform& element, engine::Color color, const std::string& sprite) {
    engine::ui::Image& image = Fill(element, color, sprite);
    image.SetRaycastTarget(false);
    return image;
}

// A part of the screen's column, as tall as it asks to be.
RectTransform& Row(const std::string& name, engine::Transform& column, float height) {
    RectTransform& row = Element(name, column, kTop, {}, {kBodyWidth, height});
    // The column's layout group controls the height of its children, so the height has to be
    // stated as a preference here; the element's own size would not hold.
    row.gameObject().AddComponent<engine::ui::LayoutElement>().SetPreferredHeight(height);
    return row;
}

// A state of a cell: a full-cell backing, with whatever else the state shows on it.
RectTransform& CellState(const char* name, engine::Transform& cell, engine::Color color) {
    RectTransform& state = FullScreen(name, cell);
    Picture(state, color, "rounded");
    return state;
}

// A round mark on a cell's corner.
void Badge(RectTransform& state, Vector2 corner, engine::Color color, const std::string& sprite) {
    // Shifts the badge towards the middle of the cell from whichever corner it is given: {1, 1}
    // yields {-34, -34}, and {1, 0} yields {-34, 34}.
    const Vector2 inwards{corner.x > 0.5f ? -34.0f : 34.0f, corner.y > 0.5f ? -34.0f : 34.0f};
    Picture(Element("Badge", state.transform(), corner, inwards, {64.0f, 64.0f}), color, sprite);
}

engine::ui::Image& CellIcon(const char* name, engine::Transform& parent, float size,
                            engine::Color color = palette::kText) {
    return Picture(Element(name, parent, kCentre, {0.0f, 6.0f}, {size, size}), color, "");
}

// The states sit under the icon, so the icon of an owned item is drawn over its backing.
InventoryItemCell& BuildCell(engine::Transform& grid) {
    RectTransform& root = Element("Cell", grid, kCentre, {}, {kCellSize, kCellSize});
    // The pictures added below ignore raycasts, so this transparent fill is what gives the button
    // an area to press over the whole cell.
    Fill(root, kClear);
    auto& button = root.gameObject().AddComponent<engine::ui::Button>();
    auto& cell = root.gameObject().AddComponent<InventoryItemCell>();
    BindTo(cell.button, button);

    RectTransform& closed = CellState("Closed", root.transform(), kCellClosed);
    Picture(Element("Unknown", closed.transform(), kCentre, {}, {110.0f, 110.0f}), palette::kGrey,
            "outline:?");
    cell.closedStateObject.Bind(closed.gameObject());

    // Owned items need only a backing in this state, since the shared item icon made at the end is
    // drawn over it.
    cell.openedStateObject.Bind(CellState("Opened", root.transform(), kCellOpen).gameObject());

    RectTransform& selected = CellState("Selected", root.transform(), palette::kGold);
    // The inner square is 200 wide inside a gold backing of 220, which leaves a gold border of 10
    // on each side.
    Picture(Element("Inner", selected.transform(), kCentre, {}, {kCellSize - 20, kCellSize - 20}),
            palette::kBlue, "rounded");
    Badge(selected, {1.0f, 1.0f}, palette::kGreen, "symbol:✓");
    cell.selectedStateObject.Bind(selected.gameObject());

    // The rewarded, progress and inactive states each carry their own icon of 150, bound to its
    // own link, apart from the shared icon of 170.
    RectTransform& rewarded = CellState("Rewarded", root.transform(), kCellLocked);
    BindTo(cell.itemIconRewarded, CellIcon("Icon", rewarded.transform(), 150.0f));
    RectTransform& advert =
        Element("Advert", rewarded.transform(), {0.5f, 0.0f}, {0.0f, 26.0f}, {150.0f, 48.0f});
    Picture(advert, palette::kGreen, "rounded");
    Label("Caption", advert.transform(), "▶ FREE", 32.0f, kCentre, {}, {140.0f, 44.0f}, true);
    cell.rewardedStateObject.Bind(rewarded.gameObject());

    RectTransform& progress = CellState("Progress", root.transform(), kCellClosed);
    BindTo(cell.itemIconProgress, CellIcon("Icon", progress.transform(), 150.0f));
    RectTransform& track =
        Element("Track", progress.transform(), {0.5f, 0.0f}, {0.0f, 26.0f}, {170.0f, 26.0f});
    Picture(track, palette::kShade, "rounded");
    engine::ui::Image& fill = Picture(FullScreen("Fill", track.transform()), palette::kGold, "");
    // A horizontal fill reveals the bar by its fill amount, so progress is shown without resizing
    // the element, which stays stretched over the track.
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    BindTo(cell.progressFill, fill);
    cell.progresStateObject.Bind(progress.gameObject());

    RectTransform& inactive = CellState("RewardedInactive", root.transform(), kCellClosed);
    BindTo(cell.itemIconRewardedInactive, CellIcon("Icon", inactive.transform(), 150.0f, kDimmed));
    Badge(inactive, {1.0f, 0.0f}, palette::kGrey, "symbol:▶");
    cell.rewardedInactiveState.Bind(inactive.gameObject());

    // Added after the states because later siblings draw on top; made any earlier, it would be
    // covered by the backings that follow it.
    BindTo(cell.itemIcon, CellIcon("ItemIcon", root.transform(), 170.0f));
    // Comes last so that the state objects and icons are already bound when the cell is put into
    // its starting state.
    cell.SetState(InventoryItemCell::State::None);
    return cell;
}

engine::ui::GridLayoutGroup& BuildGrid(engine::Transform& content) {
    RectTransform& page = Element("Page", content, kCentre, {}, {kBodyWidth, 0.0f});
    auto& grid = page.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize({kCellSize, kCellSize});
    grid.SetSpacing({kCellSpacing, kCellSpacing});
    // The margin applies above and below only. A page of four rows would need 20 + 4 * 220 + 3 *
    // 24 + 20 = 992 units of height.
    grid.SetPadding({0.0f, 0.0f, kGridMargin, kGridMargin});
    return grid;
}

engine::ui::PageScroller& BuildScroll(engine::Transform& scrolls) {
    RectTransform& viewport = FullScreen("Scroll", scrolls);
    // Catches the swipes that start between cells.
    Fill(viewport, kClear);
    // The scroller shares its object with the clear fill, so a swipe caught by the fill reaches
    // it. Clipping is not done here but by the mask on the row that holds the scrolls.
    return viewport.gameObject().AddComponent<engine::ui::PageScroller>();
}

engine::GameObject& BuildPagination(engine::Transform& paginations) {
    // Stretches over its parent, so two paginations under the same parent lie on top of each other
    // and only one can sensibly be visible at a time.
    RectTransform& row = FullScreen("Pagination", paginations);
    auto& group = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    group.SetSpacing(22.0f);
    group.SetChildAlignment(engine::ui::ChildAlignment::MiddleCenter);
    return row.gameObject();
}

engine::ui::Toggle& BuildPageToggle(engine::Transform& row) {
    RectTransform& dot = Element("PageDot", row, kCentre, {}, {34.0f, 34.0f});
    Picture(dot, palette::kGrey, "symbol:");
    engine::ui::Image& on = Picture(Element("On", dot.transform(), kCentre, {}, {34.0f, 34.0f}),
                                    palette::kGold, "symbol:");
    auto& toggle = dot.gameObject().AddComponent<engine::ui::Toggle>();
    toggle.graphic = engine::Handle<engine::ui::Graphic>(on);
    // Matches the gold dot to the toggle's starting value, so it does not stand lit over the grey
    // one before the toggle first changes.
    on.SetEnabled(toggle.isOn());
    toggle.SetInteractable(false);  // shows the page; swiping turns it
    return toggle;
}

TabToggle& BuildTabToggle(engine::Transform& tabs) {
    RectTransform& root = Element("Tab", tabs, kCentre, {}, {400.0f, 100.0f});
    Fill(root, palette::kPanel, "rounded");
    engine::ui::Image& back =
        Picture(FullScreen("Back", root.transform()), palette::kBlue, "rounded");
    // The caption is left blank because the template does not know which item type its tab is for;
    // the bound text lets it be set later.
    engine::ui::Text& text =
        Label("Text", root.transform(), "", 54.0f, kCentre, {}, {360.0f, 90.0f}, true);
    auto& toggle = root.gameObject().AddComponent<engine::ui::Toggle>();
    auto& tab = root.gameObject().AddComponent<TabToggle>();
    // The engine's toggle and the tab component sit on the same object, whose panel fill takes the
    // press. The blue back and the caption are linked so that the tab can restyle them as it turns
    // on and off.
    BindTo(tab.toggle, toggle);
    BindTo(tab.back, back);
    BindTo(tab.text, text);
    tab.textOnColor = palette::kText;
    tab.textOffColor = palette::kGrey;
    return tab;
}

// The frame every inventory screen shares: title, close button and the column of tabs,
// pages and page dots. Returns the column for the screen's own rows.
engine::Transform& BuildFrame(InventoryScreen& screen, RectTransform& root, const char* title,
                              float top) {
    engine::Transform& parent = root.transform();
    Fill(root, kBackdrop);
    Label("Title", parent, title, 96.0f, kTop, {0.0f, -130.0f}, {800.0f, 130.0f}, true,
          palette::kGold);
    engine::ui::Button& close = MakeButton(inventory_buttons::kClose, parent, "✕", palette::kPanel,
                                           kTopRight, {-110.0f, -130.0f}, {130.0f, 130.0f});
    BindTo(screen.closeButton, close);

    RectTransform& column = Element("Column", parent, kTop, {0.0f, top}, {kBodyWidth, 0.0f});
    // With the pivot on the top edge the column hangs from its offset, so setting its height
    // further down moves only the bottom edge.
    column.SetPivot({0.5f, 1.0f});
    auto& layout = column.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(24.0f);
    // Makes the group size the rows by their preferred heights, which is why Row gives each one a
    // layout element.
    layout.SetChildControlHeight(true);
    layout.SetChildAlignment(engine::ui::ChildAlignment::UpperCenter);
    // The offset is negative, so this takes the column down to the bottom of a screen 1920 units
    // high: -260 gives a height of 1660, and -230 gives 1690.
    column.SetSizeDelta({column.sizeDelta().x, 1920.0f + top});
    return column.transform();
}

void BuildGridRows(InventoryScreen& screen, engine::Transform& column, bool withTabs) {
    if (withTabs) {
        // Two tabs of 400 with a gap of 30 take 830 of the row's 1000 units; a third would not
        // fit. Without tabs, tabsRoot is left unbound.
        RectTransform& tabs = Row("Tabs", column, 100.0f);
        auto& row = tabs.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        row.SetSpacing(30.0f);
        row.SetChildAlignment(engine::ui::ChildAlignment::MiddleCenter);
        BindTo(screen.tabsRoot, tabs.gameObject().AddComponent<engine::ui::ToggleGroup>());
    }
    // Starts with no height of its own. The row's layout element is bound to the screen below, so
    // the height can be set once the size of the pages is known.
    RectTransform& scrolls = Row("Scrolls", column, 0.0f);
    // Cuts off pages at the edges of the row, so neighbours waiting to be swiped in are not drawn
    // across the rest of the screen.
    scrolls.gameObject().AddComponent<engine::ui::RectMask>();
    Picture(scrolls, palette::kShade, "rounded");
    // Row adds this layout element to each row it makes, which is why the result is dereferenced
    // without a check.
    BindTo(screen.scrollsLayout, *scrolls.GetComponent<engine::ui::LayoutElement>());
    screen.paginationsRoot.Bind(Row("Paginations", column, 40.0f).gameObject());

    // These stand in for prefabs: the screen gets plain functions and nothing is built from them
    // yet. Each takes the parent to build under and returns the part the screen works with.
    screen.gridTemplate = BuildGrid;
    screen.scrollTemplate = BuildScroll;
    screen.paginationTemplate = BuildPagination;
    screen.pageToggleTemplate = BuildPageToggle;
    screen.tabToggleTemplate = BuildTabToggle;
}

RectTransform& ScreenRoot(const std::string& name, engine::Transform& parent) {
    RectTransform& root = FullScreen(name, parent);
    // Has to happen before the screen component is added, so that the component does not wake
    // until it is shown, by which time its links, templates and settings are in place.
    root.gameObject().SetActive(false);
    return root;
}

void BuildElementsScreen(engine::Transform& parent) {
    RectTransform& root = ScreenRoot("InventoryScreenElements", parent);
    auto& screen = root.gameObject().AddComponent<InventoryScreenElements>();
    engine::Transform& column = BuildFrame(screen, root, "ELEMENTS", -260.0f);
    BuildGridRows(screen, column, false);
    // A single item type needs no choice between tabs, so the grid rows above are built without
    // them.
    screen.scrollTabSettings = {{ItemType::Elements, {4.0f, 4.0f}, BuildCell}};

    RectTransform& bottom = Row("Bottom", column, 170.0f);
    engine::ui::Text& discover =
        Label("PlayToDiscover", bottom.transform(), "PLAY TO DISCOVER NEW ELEMENTS", 50.0f, kCentre,
              {}, {kBodyWidth, 120.0f}, true, palette::kGrey);
    screen.playToDiscoverObject.Bind(discover.gameObject());
    RewardButton& reward =
        MakeRewardButton(inventory_buttons::kUnlockElements, bottom.transform(), "UNLOCK ELEMENT",
                         palette::kGreen, kCentre, {}, {720.0f, 150.0f});
    BindTo(screen.unlockElementsButton, reward);
    // The button and the discover label share the centre of the row, so the button starts hidden
    // to keep them from overlapping.
    reward.gameObject().SetActive(false);
}

void BuildSkinsScreen(engine::Transform& parent) {
    RectTransform& root = ScreenRoot("InventoryScreenSkins", parent);
    auto& screen = root.gameObject().AddComponent<InventoryScreenSkins>();
    engine::Transform& column = BuildFrame(screen, root, "SKINS", -230.0f);
    // The skins room's fighter in the selected skin and hat; a drag over it turns him.
    RectTransform& stage = Row("Stage", column, 620.0f);
    RectTransform& picture =
        Element("RoomPicture", stage.transform(), kCentre, {}, {620.0f, 620.0f});
    auto& raw = picture.gameObject().AddComponent<engine::ui::RawImage>();
    raw.color = palette::kText;
    // Sits on the same object as the picture, whose raycasts are not turned off as Picture would
    // do, so a drag over the fighter can reach it.
    picture.gameObject().AddComponent<SkinRotation>();
    BindTo(screen.renderTexture, raw);
    BuildGridRows(screen, column, true);
    // Skins and hats use the same cell builder as the elements, so a change to BuildCell shows in
    // all three grids.
    screen.scrollTabSettings = {{ItemType::Skins, {4.0f, 3.0f}, BuildCell},
                                {ItemType::Hats, {4.0f, 3.0f}, BuildCell}};
}

// A round button on a side of the start screen with a marker on its corner.
void InventoryButtonAt(engine::Transform& screen, ItemType type, const char* name,
                       const char* caption, const std::string& sprite, Vector2 anchor,
                       Vector2 position) {
    engine::ui::Button& button =
        MakeButton(name, screen, "", palette::kPanel, anchor, position, {170.0f, 170.0f});
    Picture(Element("Icon", button.transform(), kCentre, {0.0f, 10.0f}, {130.0f, 130.0f}),
            palette::kText, sprite);
    RectTransform& label =
        Element("Label", button.transform(), {0.5f, 0.0f}, {0.0f, 6.0f}, {170.0f, 44.0f});
    Picture(label, palette::kShade, "rounded");
    Label("Caption", label.transform(), caption, 30.0f, kCentre, {}, {160.0f, 40.0f}, true,
          palette::kGold);
    RectTransform& marker =
        Element("New", button.transform(), {1.0f, 1.0f}, {-16.0f, -16.0f}, {56.0f, 56.0f});
    Picture(marker, palette::kRed, "symbol:!");
    // The item type is what tells one inventory button from another. The marker is made visible
    // and is bound here so that the component can show or hide it.
    auto& inventory = button.gameObject().AddComponent<InventoryButton>();
    inventory.itemType = type;
    inventory.showIcon.Bind(marker.gameObject());
    BindTo(inventory.button, button);
}

}  // namespace

// The two buttons mirror each other: the same drop of 760 from the top, and 120 inwards from
// opposite sides.
void InventoryScreensLayout::BuildInventoryButtons(engine::Transform& startScreen) {
    InventoryButtonAt(startScreen, ItemType::Elements, inventory_buttons::kElements, "ELEMENTS",
                      "picture:icons/element_fire", kTopLeft, {120.0f, -760.0f});
    InventoryButtonAt(startScreen, ItemType::Skins, inventory_buttons::kSkins, "SKINS",
                      "picture:icons/skin_hero", kTopRight, {-120.0f, -760.0f});
}

// Both screens become children of this object, so they live and are destroyed with it.
void InventoryScreensLayout::Awake() {
    engine::Transform& parent = transform();
    BuildElementsScreen(parent);
    BuildSkinsScreen(parent);
}

}  // namespace game
