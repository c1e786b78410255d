/*
 * Checks where horizontal, vertical and grid layout groups put their children. Most tests are
 * tables of cases: each gives a group size, a number of equal children, a function that adds and
 * configures the group, and the rectangles expected on screen. A shared check builds a new scene
 * per case, runs the set-up, lets one frame lay the tree out and compares child by child.
 * Rectangles are measured from the bottom left with y upwards, so the top row has the largest y.
 * The last test instead nests two groups and reads the sizes they report.
 */
#include <functional>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

struct LayoutCase {
    const char* name;
    Vector2 groupSize;
    int children;  // each 100 x 50 before the group touches it
    // Runs once the children exist, so it can add components to them as well as to the group.
    std::function<void(UiScene&, GameObject& group, std::vector<RectTransform*>& children)> setUp;
    // One entry per child in creation order, including children that the group skips.
    std::vector<Rect> expected;  // on screen; the group's corner is at (0, 0)
};

// The children all start at the group's corner, so a child that the layout doesn't move is found
// at (0, 0).
void Check(const LayoutCase& c) {
    SCOPED_TRACE(c.name);
    UiScene scene;
    RectTransform& group = scene.Box("Group", 0, 0, c.groupSize.x, c.groupSize.y);
    std::vector<RectTransform*> children;
    for (int i = 0; i < c.children; ++i) {
        children.push_back(
            &scene.Box("Child" + std::to_string(i), 0, 0, 100, 50, &group.transform()));
    }
    c.setUp(scene, group.gameObject(), children);
    scene.Frame();  // the canvas lays its tree out after Update
    // Has to stop here on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(children.size(), c.expected.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const Rect got = children[i]->worldRect();
        SCOPED_TRACE("child " + std::to_string(i));
        EXPECT_NEAR(got.x, c.expected[i].x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected[i].y, 1e-3f);
        EXPECT_NEAR(got.width, c.expected[i].width, 1e-3f);
        EXPECT_NEAR(got.height, c.expected[i].height, 1e-3f);
    }
}

template <class Group>
Group& Linear(GameObject& object, ChildAlignment alignment) {
    Group& group = object.AddComponent<Group>();
    // The first pair pads the width and the second the height. In a group of 500 x 100 this leaves
    // 480 x 90 for the children and the gaps between them.
    group.SetPadding({10, 10, 5, 5});
    group.SetSpacing(10);
    group.SetChildAlignment(alignment);
    return group;
}

// Returns the element so that a case can chain further limits, such as a minimum width.
LayoutElement& Wish(RectTransform& child, float preferredWidth, float flexibleWidth) {
    LayoutElement& wish = child.gameObject().AddComponent<LayoutElement>();
    wish.SetPreferredWidth(preferredWidth);
    wish.SetFlexibleWidth(flexibleWidth);
    return wish;
}

// For upper left, y is 100 - 5 - 50 = 45 and each x lies 100 + 10 beyond the last. Centred, the
// row is 3 * 100 + 2 * 10 = 320 wide, which leaves 160 of the 480: 80 go to the left, so x starts
// at 10 + 80 = 90, and y is 5 + (90 - 50) / 2 = 25.
TEST(LayoutGroupTest, HorizontalGroupsPlaceChildrenInARow) {
    const LayoutCase cases[] = {
        {"upper left keeps sizes",
         {500, 100},
         3,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>&) {
             Linear<HorizontalLayoutGroup>(g, ChildAlignment::UpperLeft);
         },
         {{10, 45, 100, 50}, {120, 45, 100, 50}, {230, 45, 100, 50}}},
        {"middle centre shares the leftover room on both sides",
         {500, 100},
         3,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>&) {
             Linear<HorizontalLayoutGroup>(g, ChildAlignment::MiddleCenter);
         },
         {{90, 25, 100, 50}, {200, 25, 100, 50}, {310, 25, 100, 50}}},
        {"controlled and force-expanded children fill the row",
         {500, 100},
         3,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>&) {
             // Two gaps of 10 leave 460 of the 480 units, a third for each child, and the height
             // becomes the full 90 inside the padding.
             auto& group = Linear<HorizontalLayoutGroup>(g, ChildAlignment::UpperLeft);
             group.SetChildControlWidth(true);
             group.SetChildControlHeight(true);
             group.SetChildForceExpandWidth(true);
             group.SetChildForceExpandHeight(true);
         },
         {{10, 5, 460.0f / 3, 90},
          {20 + 460.0f / 3, 5, 460.0f / 3, 90},
          {30 + 920.0f / 3, 5, 460.0f / 3, 90}}},
        {"leftover room goes by flexible weight",
         {500, 100},
         3,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>& children) {
             // The wishes and gaps take 60 + 100 + 100 + 20 = 280 of 480. The remaining 200 are
             // split by weights 0, 1 and 2, adding nothing, 200 / 3 and 400 / 3. Heights stay at
             // 50 because only the width is controlled.
             Linear<HorizontalLayoutGroup>(g, ChildAlignment::LowerLeft).SetChildControlWidth(true);
             Wish(*children[0], 60, 0);
             Wish(*children[1], 100, 1);
             Wish(*children[2], 100, 2);
         },
         {{10, 5, 60, 50},
          {80, 5, 100 + 200.0f / 3, 50},
          {190 + 200.0f / 3, 5, 100 + 400.0f / 3, 50}}},
        {"short of room children shrink towards their minimum",
         {260, 100},
         2,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>& children) {
             // Inside the padding and the gap there are 240 - 10 = 230 units for wishes of 400 and
             // minimums of 200. The 30 units above the minimums are shared equally, which gives
             // 115 each.
             Linear<HorizontalLayoutGroup>(g, ChildAlignment::UpperLeft).SetChildControlWidth(true);
             Wish(*children[0], 200, 0).SetMinWidth(100);
             Wish(*children[1], 200, 0).SetMinWidth(100);
         },
         {{10, 45, 115, 50}, {135, 45, 115, 50}}},
        {"ignored and inactive children are left alone",
         {500, 100},
         3,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>& children) {
             // Neither skipped child leaves a gap: the third one takes the first place in the row.
             Linear<HorizontalLayoutGroup>(g, ChildAlignment::UpperLeft);
             children[0]->gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
             children[1]->gameObject().SetActive(false);
         },
         {{0, 0, 100, 50}, {0, 0, 100, 50}, {10, 45, 100, 50}}},
    };
    for (const LayoutCase& c : cases) Check(c);
}

// The column runs downwards: the first child is at 300 - 5 - 50 = 245 and the next ones 60 lower
// each. Aligned to the lower right, the last child rests on the padding at y = 5 and x is 200 - 10
// - 100 = 90.
TEST(LayoutGroupTest, VerticalGroupsPlaceChildrenInAColumn) {
    const LayoutCase cases[] = {
        {"upper left",
         {200, 300},
         3,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>&) {
             Linear<VerticalLayoutGroup>(g, ChildAlignment::UpperLeft);
         },
         {{10, 245, 100, 50}, {10, 185, 100, 50}, {10, 125, 100, 50}}},
        {"lower right",
         {200, 300},
         3,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>&) {
             Linear<VerticalLayoutGroup>(g, ChildAlignment::LowerRight);
         },
         {{90, 125, 100, 50}, {90, 65, 100, 50}, {90, 5, 100, 50}}},
        {"controlled width stretches across the column",
         {200, 300},
         2,
         [](UiScene&, GameObject& g, std::vector<RectTransform*>&) {
             auto& group = Linear<VerticalLayoutGroup>(g, ChildAlignment::UpperLeft);
             // Width is controlled but height is not, so the children become 200 - 20 = 180 wide
             // and stay 50 high.
             group.SetChildControlWidth(true);
             group.SetChildForceExpandWidth(true);
         },
         {{10, 245, 180, 50}, {10, 185, 180, 50}}},
    };
    for (const LayoutCase& c : cases) Check(c);
}

TEST(LayoutGroupTest, GridsFillRowsOfCellsFromTheTopLeft) {
    const auto grid = [](GridLayoutGroup::Constraint constraint, ChildAlignment alignment) {
        // Captures by copy, because the returned set-up runs after this call's parameters are
        // gone.
        return [=](UiScene&, GameObject& g, std::vector<RectTransform*>&) {
            GridLayoutGroup& group = g.AddComponent<GridLayoutGroup>();
            group.SetCellSize({100, 100});
            group.SetSpacing({10, 10});
            group.SetConstraint(constraint);
            // The flexible case gets this count too, yet its columns follow from the width: three
            // cells and two gaps take 320 of 330, and the fourth child wraps.
            group.SetConstraintCount(2);
            group.SetChildAlignment(alignment);
        };
    };
    // Cells override the children's own 50 height. Two centred columns are 210 wide, so they start
    // at (330 - 210) / 2 = 60, and the lone third child keeps to the first column. With two fixed
    // rows, three children need two columns, and the cells are still filled row by row.
    const LayoutCase cases[] = {
        {"as many columns as fit",
         {330, 400},
         4,
         grid(GridLayoutGroup::Constraint::Flexible, ChildAlignment::UpperLeft),
         {{0, 300, 100, 100}, {110, 300, 100, 100}, {220, 300, 100, 100}, {0, 190, 100, 100}}},
        {"two columns, centred",
         {330, 400},
         3,
         grid(GridLayoutGroup::Constraint::FixedColumnCount, ChildAlignment::UpperCenter),
         {{60, 300, 100, 100}, {170, 300, 100, 100}, {60, 190, 100, 100}}},
        {"two rows give the columns",
         {500, 400},
         3,
         grid(GridLayoutGroup::Constraint::FixedRowCount, ChildAlignment::UpperLeft),
         {{0, 300, 100, 100}, {110, 300, 100, 100}, {0, 190, 100, 100}}},
    };
    for (const LayoutCase& c : cases) Check(c);
}

TEST(LayoutGroupTest, NestedGroupsReportTheirPreferredSize) {
    UiScene scene;
    RectTransform& column = scene.Box("Column", 0, 0, 400, 1000);
    VerticalLayoutGroup& outer = column.gameObject().AddComponent<VerticalLayoutGroup>();
    // Lets the column replace the row's height of 10 by the one the row's own group asks for.
    outer.SetChildControlHeight(true);
    RectTransform& row = scene.Box("Row", 0, 0, 400, 10, &column.transform());
    HorizontalLayoutGroup& inner = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    inner.SetPadding({0, 0, 5, 5});
    scene.Box("Tall", 0, 0, 50, 120, &row.transform());
    scene.Box("Short", 0, 0, 50, 30, &row.transform());
    scene.Frame();
    // The tallest child, 120, plus 5 of padding above and below.
    EXPECT_EQ(row.rect().height, 130);
    // Axis 0 is the width: two children of 50, with no padding or spacing across.
    EXPECT_EQ(inner.CalculateLayoutSizes(0).preferred, 100);
}

}  // namespace
}  // namespace engine::ui
