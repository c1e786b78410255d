/*
 * Swipes through a scroller of three pages and checks which page it lands on, how it moves there
 * and what it reports. The scene wires a log to the page changes and to a button on the first
 * page; tests then swipe with the pointer or call the scroller, let frames pass and read the log
 * and the content's position. The content moves left as pages advance, by 1080 units a page, so
 * page 2 rests at -2160.
 */
#include "engine/ui/page_scroller.h"

#include <algorithm>
#include <vector>

#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

struct PageLog {
    std::vector<int> pages;
    int clicks = 0;
    void OnPage(int page) { pages.push_back(page); }
    void OnClick() { ++clicks; }
};

// A viewport of 1080 x 800 units at the bottom of the screen with three pages; a button in
// the middle of the first page.
struct ScrollerScene : UiScene {
    ScrollerScene() {
        // The pages added below are created 1 x 1; taking the viewport's size is left to the
        // scroller.
        RectTransform& viewport = Panel("Viewport", 0, 0, 1080, 800);
        scroller = &viewport.gameObject().AddComponent<PageScroller>();
        connections += scroller->onPageChanged.Subscribe<&PageLog::OnPage>(&log);
        for (int i = 0; i < 3; ++i)
            scroller->AddPage(Panel("Page" + std::to_string(i), 0, 0, 1, 1));
        // From 440 to 640 across and 300 to 500 up, so its middle is (540, 400), the same point at
        // which swipes start.
        RectTransform& cell =
            Panel("Cell", 440, 300, 200, 200,
                  &scroller->content().transform().GetChild(0)->gameObject().transform());
        connections +=
            cell.gameObject().AddComponent<Button>().onClick.Subscribe<&PageLog::OnClick>(&log);
        Frame();
    }

    // Presses in the middle, moves by step per frame for the given frames, optionally holds
    // still a frame, then releases.
    void Swipe(float step, int frames, bool holdBeforeRelease) {
        Vector2 at{540, 400};
        pointer.PressAt(at);
        Frame();
        for (int i = 0; i < frames; ++i) {
            at.x += step;
            pointer.MoveTo(at);
            Frame();
        }
        // A frame without movement brings the pointer's speed to zero before the release, so that
        // distance alone decides.
        if (holdBeforeRelease) Frame();
        pointer.Release();
        Frame();
    }

    Pointer pointer{world};
    PageScroller* scroller = nullptr;
    PageLog log;
    // Declared after the log and so destroyed first, while the log it reports to still exists.
    Connections connections;
};

struct SwipeCase {
    const char* name;
    int startPage;
    float step;  // pixels per frame, negative to the left
    int frames;
    bool hold;
    int expectedPage;
};

// A slow swipe of 10 * 30 = 300 turns the page and one of 150 does not, whereas a flick of just 60
// does by its speed. Longer swipes go to the nearest page: 1500 is about 1.4 pages and lands on 1,
// 1800 is about 1.7 and lands on 2.
TEST(PageScrollerTest, SnapsToAPageBySwipeDistanceOrSpeed) {
    const SwipeCase cases[] = {
        {"a slow swipe past the threshold turns the page", 0, -10, 30, true, 1},
        {"a slow swipe short of it springs back", 0, -10, 15, true, 0},
        {"a quick flick turns the page however short", 0, -30, 2, false, 1},
        {"a flick that stopped before the release does not", 0, -30, 2, true, 0},
        {"a swipe to the right goes back a page", 2, 20, 15, true, 1},
        {"there is nothing before the first page", 0, 40, 10, false, 0},
        {"nor after the last", 2, -40, 10, false, 2},
        {"a swipe over more than a page lands on the nearest", 0, -50, 30, true, 1},
        {"a long swipe lands two pages on", 0, -60, 30, true, 2},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollerScene scene;
        scene.scroller->SetStartPage(c.startPage);
        scene.Swipe(c.step, c.frames, c.hold);
        // Read one frame after the release: the new page counts as current before the content has
        // finished moving there.
        EXPECT_EQ(scene.scroller->currentPage(), c.expectedPage);
        // At most one report per swipe: a swipe of two pages logs just page 2, and springing back
        // logs nothing.
        const std::vector<int> changes =
            c.expectedPage == c.startPage ? std::vector<int>{} : std::vector<int>{c.expectedPage};
        EXPECT_EQ(scene.log.pages, changes);
        scene.Frames(20);  // more than the snap time
        EXPECT_FALSE(scene.scroller->isSnapping());
        EXPECT_FLOAT_EQ(scene.scroller->contentPosition(), -1080.0f * float(c.expectedPage));
    }
}

TEST(PageScrollerTest, SnappingEasesOverTheSnapTime) {
    ScrollerScene scene;
    scene.scroller->snapTime = 0.5f;
    scene.scroller->GoToPage(1);
    std::vector<float> positions;
    for (int i = 0; i < 30; ++i) {
        scene.Frame();
        positions.push_back(scene.scroller->contentPosition());
    }
    // Read backwards the positions must ascend, meaning that the content never moves back to the
    // right on its way.
    EXPECT_TRUE(std::is_sorted(positions.rbegin(), positions.rend()));
    EXPECT_GT(positions[14], -1080.0f);
    EXPECT_LT(positions[14], -540.0f);  // eased out: past half way at half the time
    // The thirtieth frame completes the half second, so the content must sit exactly on the page.
    EXPECT_FLOAT_EQ(positions[29], -1080.0f);
    EXPECT_EQ(scene.log.pages, std::vector<int>{1});
}

TEST(PageScrollerTest, ASwipeStartingOnAButtonDoesNotClickIt) {
    ScrollerScene scene;
    // Swipes 400 units, enough to turn the page by distance. The press lands on the button, so the
    // drag has to take the gesture away from it.
    scene.Swipe(-20, 20, true);
    EXPECT_EQ(scene.log.clicks, 0);
    EXPECT_EQ(scene.scroller->currentPage(), 1);

    ScrollerScene tapped;
    // The counterpart: a tap on the same point does click, which proves that the button could be
    // reached there at all.
    tapped.pointer.ClickAt({540, 400});
    tapped.Frames(2);
    EXPECT_EQ(tapped.log.clicks, 1);
}

TEST(PageScrollerTest, PagesSitSideBySideAndThePaginationFollows) {
    ScrollerScene scene;
    RectTransform& row = scene.Box("Pagination", 0, 900, 300, 50);
    for (int i = 0; i < 3; ++i) {
        scene.Panel("Dot" + std::to_string(i), 100.0f * float(i), 0, 50, 50, &row.transform())
            .gameObject()
            .AddComponent<Toggle>();
    }
    // Attached once the row has its toggles, one for each page in the same order.
    scene.scroller->AttachPagination(row.gameObject());
    scene.scroller->SetStartPage(2);
    scene.Frame();
    const auto dots = row.gameObject().GetComponentsInChildren<Toggle>();
    // The inner parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<bool>{dots[0]->isOn(), dots[1]->isOn(), dots[2]->isOn()}),
              (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(scene.log.pages.empty());  // a start page is no change
    for (int i = 0; i < 3; ++i) {
        const Rect page = scene.scroller->content()
                              .transform()
                              .GetChild(i)
                              ->gameObject()
                              .GetComponent<RectTransform>()
                              ->worldRect();
        // With page 2 in view, the pages lie at x = -2160, -1080 and 0, each as large as the
        // viewport.
        EXPECT_EQ(page, Rect(1080.0f * float(i - 2), 0, 1080, 800));
    }
}

}  // namespace
}  // namespace engine::ui
