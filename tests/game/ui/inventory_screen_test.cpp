/*
 * Checks the inventory screens from the layout of their pages to the buttons that open them. A
 * test starts the inventory with a chosen catalogue, brings the player's items into the wanted
 * state through InventoryManager, and only then opens the screen, since the cells are built on
 * showing. Presses go through the buttons by name, and results are read from the cells, the
 * manager, the analytics lines and the store. Table-driven tests start everything afresh for each
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "game/persistence/stored_text.h"
#include "inventory_fixture.h"

namespace game::testing {
namespace {

using State = InventoryItemCell::State;

TEST_F(InventoryTest, APageMoreThanTheItemsNeedWithTheCellsPastTheLastItemClosedAndEmpty) {
    struct Case {
        int elements;
        engine::Vector2 grid;
        int pages;
    };
    // The count is the pages needed, rounded up, plus one: 9 items on pages of 9 need 1 and get 2,
    // 10 need 2 and get 3. A single item on a page of 4 also gets 2.
    const Case cases[] = {{9, {3, 3}, 2}, {10, {3, 3}, 3}, {8, {4, 2}, 2}, {1, {2, 2}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.elements) + " items");
        StartInventory({.elements = c.elements});
        Open<InventoryScreenElements>(c.grid);
        const auto scrolls = Scrolls();
        ASSERT_EQ(scrolls.size(), 1u);
        EXPECT_EQ(scrolls[0]->pageCount(), c.pages);
        const int perPage = static_cast<int>(c.grid.x * c.grid.y);
        const auto cells = Cells();
        // Each page is filled with cells whether or not there are items for them, so 10 items on
        // three pages of 9 make 27 cells, 17 of them empty.
        ASSERT_EQ(static_cast<int>(cells.size()), c.pages * perPage);
        const int empty =
            static_cast<int>(std::count_if(cells.begin(), cells.end(), [](auto* cell) {
                // Both conditions matter: a closed cell may still hold an item that is not yet
                // owned.
                return !cell->ItemData() && cell->CurrentState() == State::Closed;
            }));
        EXPECT_EQ(empty, c.pages * perPage - c.elements);
        // One page dot per page.
        const auto* pagination = Find<engine::ui::RectTransform>("Pagination");
        ASSERT_NE(pagination, nullptr);
        EXPECT_EQ(pagination->transform().childCount(), c.pages);
    }
}

TEST_F(InventoryTest, PagesAreCentredSideToSideAndTheScrollsAreOnePageTall) {
    // The shipped pages: 1000 wide, cells of 220 with 24 between them and 20 above and below.
    struct Case {
        engine::Vector2 grid;
        float side;
        float height;
    };
    // Three columns take 3 * 220 + 2 * 24 = 708, which leaves 292 of 1000, or 146 a side. Three
    // rows take the same 708 plus 20 above and below, 748. For 4 x 2 the sides are (1000 - 952) /
    // 2 = 24 and the height is 464 + 40 = 504.
    const Case cases[] = {{{3, 3}, 146, 748}, {{4, 2}, 24, 504}, {{2, 1}, 268, 260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grid.x) + " x " + std::to_string(c.grid.y));
        StartInventory();
        Open<InventoryScreenElements>(c.grid);
        const auto* grid = Find<engine::ui::GridLayoutGroup>("Page");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->padding().left, c.side);
        EXPECT_EQ(grid->padding().right, c.side);
        const auto* scrolls = Find<engine::ui::LayoutElement>("Scrolls");
        EXPECT_EQ(scrolls->preferredHeight(), c.height);
        // The preferred height is only what the element asks for; the rect shows that the layout
        // granted it.
        EXPECT_FLOAT_EQ(scrolls->GetComponent<engine::ui::RectTransform>()->rect().height,
                        c.height);
    }
}

TEST_F(InventoryTest, OwnedItemsComeFirstThenTheOneBeingEarned) {
    StartInventory({.elements = 5, .skins = 5});
    // Earned out of catalogue order; the pointer then moves on to e4, ahead of e1 and e2.
    Inventory().MovePointer(ItemType::Elements, 2);
    Inventory().AddElementOnPoint();  // e3
    Open<InventoryScreenElements>({3, 3});
    std::vector<std::string> order;
    for (InventoryItemCell* cell : Cells()) {
        // Cells past the last item hold none and are skipped, so only the order of real items is
        // compared.
        if (cell->ItemData()) order.push_back(cell->ItemData()->id);
    }
    // Owned e0 and e3, then e4 where the pointer stands, then the rest in catalogue order.
    EXPECT_EQ(order, (std::vector<std::string>{"e0", "e3", "e4", "e1", "e2"}));
}

TEST_F(InventoryTest, EachTabOpensOnThePageOfItsSelectedOrEarnedItem) {
    struct Case {
        const char* name;
        int owned;  // beside the first, which is owned from the start
        bool skins;
        int page;
    };
    // Pages hold 9 cells. Ten skins earned after s0 put the worn one at index 10, and 10 / 9 gives
    // page 1. Eight elements earned after e0 make nine owned, so the one being earned has index 9,
    // the first cell of page 1.
    const Case cases[] = {
        {"a fresh player's skin", 0, true, 0},
        {"the tenth skin worn, past the first page", 10, true, 1},
        {"the element being earned after nine owned", 8, false, 1},
        {"the second element being earned", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartInventory({.elements = 14, .skins = 14});
        for (int i = 0; i < c.owned; ++i) {
            if (c.skins) {
                // Each skin is selected as it is earned, so the last one stays worn. The result is
                // dereferenced, so there must be a skin left to earn: 13 are available and at most
                // 10 are taken.
                Inventory().SelectItem(*Inventory().AddSkinOnPoint(false));
            } else {
                Inventory().AddElementOnPoint();
            }
        }
        if (c.skins) {
            Open<InventoryScreenSkins>({3, 3});
        } else {
            Open<InventoryScreenElements>({3, 3});
        }
        // The first scroll belongs to the first tab, which on the skins screen is the skins and
        // not the hats.
        EXPECT_EQ(Scrolls().front()->currentPage(), c.page);
    }
}

TEST_F(InventoryTest, SkinCellsAreClosedOpenedSelectedOrLockedByWhatThePlayerOwns) {
    StartInventory({.skins = 4});
    Inventory().AddSkinOnPoint(false);  // s1, owned
    Inventory().AddSkinOnPoint(true);   // s2, owned behind an advert
    Open<InventoryScreenSkins>();
    // s0 is selected without any call, as the skin owned from the start; s3 was never earned.
    const std::pair<const char*, State> cases[] = {{"s0", State::Selected},
                                                   {"s1", State::Opened},
                                                   {"s2", State::Rewarded},
                                                   {"s3", State::Closed}};
    for (const auto& [id, state] : cases) {
        SCOPED_TRACE(id);
        InventoryItemCell* cell = CellOf(id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->CurrentState(), state);
        // What an owned cell shows is the item's own picture.
        const bool iconShown = state == State::Selected || state == State::Opened;
        EXPECT_EQ(cell->itemIcon->gameObject().activeSelf(), iconShown);
        // The picture is set in all four states, even where the icon itself is switched off.
        EXPECT_EQ(cell->itemIcon->sprite, std::string("symbol:") + id);
    }
    // A skin behind an advert shows its picture through a separate icon in the object for that
    // state.
    EXPECT_TRUE(CellOf("s2")->rewardedStateObject->activeSelf());
    EXPECT_EQ(CellOf("s2")->itemIconRewarded->sprite, "symbol:s2");
}

TEST_F(InventoryTest, ElementCellsFollowTheAdvertLockAndTheElementBeingEarned) {
    struct Case {
        const char* name;
        const char* remote;
        State locked;
        bool unlockButton;
    };
    // Both lock cases lock e1; the switch for the button decides whether the cell waits for that
    // button or takes the press itself.
    const Case cases[] = {
        {"locks undone by the button",
         R"({"isElementUnlockedWithAds": 1, "isUseUnlockElementsButton": 1,
             "elementRewardStartFrom": 2})",
         State::RewardedInactive, true},
        {"locks undone in the cell",
         R"({"isElementUnlockedWithAds": 1, "isUseUnlockElementsButton": 0,
             "elementRewardStartFrom": 2})",
         State::Rewarded, false},
        {"no locks", R"({"isElementUnlockedWithAds": 0})", State::Opened, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartInventory({.elements = 4, .remote = c.remote});
        Inventory().AddElementOnPoint();  // e1, locked where locks are on
        // Progress is stored out of 100, so 25 fills a quarter of the bar of e2, the element now
        // being earned.
        Save().currentElement.SetValue(25);
        Open<InventoryScreenElements>();
        // e0 is the selected element and still reads Opened; unlike a skin cell, it does not
        // change to Selected.
        EXPECT_EQ(CellOf("e0")->CurrentState(), State::Opened);
        EXPECT_EQ(CellOf("e1")->CurrentState(), c.locked);
        InventoryItemCell* earning = CellOf("e2");
        EXPECT_EQ(earning->CurrentState(), State::InProgress);
        EXPECT_FLOAT_EQ(earning->progressFill->fillAmount(), 0.25f);
        EXPECT_EQ(earning->itemIconProgress->sprite, "outline:e2");
        EXPECT_EQ(CellOf("e3")->CurrentState(), State::Closed);
        EXPECT_EQ(IsShown(inventory_buttons::kUnlockElements), c.unlockButton);
        // The hint and the unlock button exclude each other: exactly one of them is shown.
        EXPECT_EQ(IsShown("PlayToDiscover"), !c.unlockButton);
    }
}

TEST_F(InventoryTest, APressOnACellSelectsUnlocksForAnAdvertOrDoesNothingByItsState) {
    struct Case {
        const char* id;
        engine::AdvertPolicy adverts;
        const char* selectedAfter;
        bool unlockedAfter;
        State stateAfter;
        // Counts adverts that were started, so a cancelled one counts as well.
        int adverts_shown;
    };
    // s0 selected, s1 owned, s2 owned behind an advert, s3 not owned.
    const Case cases[] = {
        {"s1", engine::AdvertPolicy::Watch, "s1", true, State::Selected, 0},
        {"s2", engine::AdvertPolicy::Watch, "s2", true, State::Selected, 1},
        {"s2", engine::AdvertPolicy::Cancel, "s0", false, State::Rewarded, 1},
        {"s0", engine::AdvertPolicy::Watch, "s0", true, State::Selected, 0},
        {"s3", engine::AdvertPolicy::Watch, "s0", false, State::Closed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) +
                     (c.adverts == engine::AdvertPolicy::Watch ? " watched" : " cancelled"));
        StartInventory({.skins = 4, .adverts = c.adverts});
        Inventory().AddSkinOnPoint(false);
        Inventory().AddSkinOnPoint(true);
        Open<InventoryScreenSkins>();
        // The press lands on a cell in any state, even on one that then does nothing, so this
        // being true says nothing about the effect.
        EXPECT_TRUE(Press(inventory_buttons::Cell(c.id).c_str()));
        // Gives the advert time to end and its result time to reach the cell.
        Seconds(1.0f);
        EXPECT_EQ(SelectedId(ItemType::Skins), c.selectedAfter);
        const auto owned = Inventory().GetInventoryByType(ItemType::Skins);
        const auto record =
            std::find_if(owned.begin(), owned.end(), [&c](const auto& r) { return r.id == c.id; });
        // Unlocked means owned and no longer behind an advert. For s3 there is no record, and for
        // s2 after a cancelled advert the record still has isRewarded set, so both come out false.
        EXPECT_EQ(record != owned.end() && !record->isRewarded, c.unlockedAfter);
        EXPECT_EQ(CellOf(c.id)->CurrentState(), c.stateAfter);
        EXPECT_EQ(static_cast<int>(AnalyticsLines("rewarded").size()), c.adverts_shown);
    }
}

TEST_F(InventoryTest, ElementCellsInProgressOrWaitingForTheButtonIgnorePresses) {
    StartInventory(
        {.elements = 4, .remote = R"({"isElementUnlockedWithAds": 1, "isUseUnlockElementsButton": 1,
                                  "elementRewardStartFrom": 2})"});
    Inventory().AddElementOnPoint();
    Open<InventoryScreenElements>();
    // One cell for each state that takes no press: e1 waits for the button, e2 is being earned and
    // e3 is closed.
    for (const char* id : {"e1", "e2", "e3"}) {
        SCOPED_TRACE(id);
        const State before = CellOf(id)->CurrentState();
        EXPECT_TRUE(Press(inventory_buttons::Cell(id).c_str()));
        Seconds(1.0f);
        EXPECT_EQ(CellOf(id)->CurrentState(), before);
        EXPECT_EQ(SelectedId(ItemType::Elements), "e0");
    }
}

TEST_F(InventoryTest, TheUnlockButtonUnlocksAndSelectsTheEarliestLockedElementPerAdvert) {
    StartInventory(
        {.elements = 5, .remote = R"({"isElementUnlockedWithAds": 1, "isUseUnlockElementsButton": 1,
                                  "elementRewardStartFrom": 2})"});
    Inventory().AddElementOnPoint();  // e1
    Inventory().AddElementOnPoint();  // e2
    Open<InventoryScreenElements>();
    EXPECT_EQ(CellOf("e1")->CurrentState(), State::RewardedInactive);
    EXPECT_EQ(CellOf("e2")->CurrentState(), State::RewardedInactive);
    // The order matters, as the second press builds on the first. Unlocking e1 leaves e2 locked,
    // so the button stays; unlocking e2 leaves nothing locked and the button goes.
    const std::pair<const char*, bool> presses[] = {{"e1", true}, {"e2", false}};
    for (const auto& [unlocked, buttonAfter] : presses) {
        SCOPED_TRACE(unlocked);
        ASSERT_TRUE(IsShown(inventory_buttons::kUnlockElements));
        EXPECT_TRUE(Press(inventory_buttons::kUnlockElements));
        Seconds(1.0f);
        EXPECT_EQ(CellOf(unlocked)->CurrentState(), State::Opened);
        // Each unlocked element becomes the selected one, so the selection moves from e1 to e2.
        EXPECT_EQ(SelectedId(ItemType::Elements), unlocked);
        EXPECT_EQ(IsShown(inventory_buttons::kUnlockElements), buttonAfter);
    }
    // The placement tells an advert started by this button from one started in a cell.
    EXPECT_EQ(AnalyticsLines("rewarded").front()["placement"], "ad_rewarded_unlockelementbutton");
}

TEST_F(InventoryTest, OnlyAScreenOfSeveralTabsHasTabHeadersAndEachShowsItsOwnPages) {
    StartInventory();
    Open<InventoryScreenElements>();
    EXPECT_EQ(Find<engine::ui::RectTransform>("Tab_e"), nullptr);
    EXPECT_EQ(Scrolls().size(), 1u);
    // The first screen has to be closed before the next count, because Scrolls also finds inactive
    // objects and would add its scroll to the two of the skins screen.
    Panels().GetScreen<InventoryScreenElements>()->Hide();
    Frame();

    Open<InventoryScreenSkins>();
    // The scrolls of both tabs are built on opening; the tab that is on only decides which of them
    // is visible.
    ASSERT_EQ(Scrolls().size(), 2u);
    EXPECT_TRUE(Find<TabToggle>("Tab_s")->Toggle()->isOn());
    EXPECT_TRUE(IsShown("Cell_s0"));
    EXPECT_FALSE(IsShown("Cell_h0"));
    EXPECT_TRUE(Press("Tab_h"));
    // The tabs behave as one group: switching on the hats switches the skins off.
    EXPECT_FALSE(Find<TabToggle>("Tab_s")->Toggle()->isOn());
    EXPECT_FALSE(IsShown("Cell_s0"));
    EXPECT_TRUE(IsShown("Cell_h0"));
}

TEST_F(InventoryTest, HidingTearsTheScreenDownAndShowingBuildsItAgain) {
    StartInventory();
    // The second round would find more than two scrolls or headers if the first had left some
    // behind.
    for (int opening = 0; opening < 2; ++opening) {
        Open<InventoryScreenSkins>();
        EXPECT_EQ(Scrolls().size(), 2u);
        EXPECT_EQ(Find<engine::ui::RectTransform>("Tabs")->transform().childCount(), 2);
        EXPECT_TRUE(Press(inventory_buttons::kClose));
        // The counts are taken a frame after closing, when the removal of the objects has been
        // carried out.
        Frame();
        EXPECT_TRUE(Scrolls().empty());
        EXPECT_TRUE(Cells().empty());
        // The container of the headers stays and is only emptied, ready for the next opening.
        EXPECT_EQ(Find<engine::ui::RectTransform>("Tabs")->transform().childCount(), 0);
    }
}

TEST_F(InventoryTest, AnInventoryButtonStaysHiddenBelowItsLevel) {
    struct Case {
        const char* button;
        int level;
        bool shown;
    };
    // Opened at level 2 (elements) and 1 (skins) unless the configuration says otherwise.
    const Case cases[] = {{inventory_buttons::kElements, 1, false},
                          {inventory_buttons::kElements, 2, true},
                          {inventory_buttons::kSkins, 1, true},
                          {inventory_buttons::kSkins, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
        // The empty object replaces the fixture's configuration, so the default levels apply in
        // the other cases.
        StartInventory(
            {.remote = c.level == 3 ? R"({"startLevelSkinsButton": 4})" : "{}", .level = c.level});
        ShowStartScreen();
        EXPECT_EQ(IsShown(c.button), c.shown);
    }
}

TEST_F(InventoryTest, AnInventoryButtonOpensItsScreenOverTheStartScreenAndClearsItsMarker) {
    struct Case {
        const char* button;
        const char* screen;
        bool marked;
    };
    const Case cases[] = {{inventory_buttons::kSkins, "InventoryScreenSkins", true},
                          {inventory_buttons::kElements, "InventoryScreenElements", true},
                          {inventory_buttons::kSkins, "InventoryScreenSkins", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        StartInventory();
        // A change through MutableValue is followed by Save to put it in the store. Both markers
        // are set in each case, whichever button is pressed, and before the start screen is shown.
        Save().skinsShow.MutableValue().showSkins = c.marked;
        Save().skinsShow.Save();
        Save().elementShow.MutableValue().showElement = c.marked;
        Save().elementShow.Save();
        ShowStartScreen();
        auto* marker = Find<engine::ui::RectTransform>(c.button)->transform().Find("New");
        EXPECT_EQ(marker->gameObject().activeSelf(), c.marked);
        EXPECT_TRUE(Press(c.button));
        EXPECT_EQ(ShownScreens(), (std::vector<std::string>{"LevelStartScreen", c.screen}));
        // The start screen stays open underneath, so the marker found earlier can still be read.
        // In the unmarked case it simply stays off.
        EXPECT_FALSE(marker->gameObject().activeSelf());
        // The store holds the cleared marker.
        const bool skins = c.button == std::string(inventory_buttons::kSkins);
        const auto stored = nlohmann::json::parse(
            stored_text::Read(skins ? "ShowSkins" : "ShowElement"))["m_Value"];
        EXPECT_EQ(stored[skins ? "showSkins" : "showElement"], false);
        // Opening the inventory from the start screen must not count as the tap that starts the
        // run.
        EXPECT_EQ(firstTaps_, 0);
    }
}

}  // namespace
}  // namespace game::testing
