/*
 * Checks that a change to anything the layout depends on is picked up by the following frames, and
 * that idle frames cost no layout pass. A column with three rows is built on a scene's canvas and
 * its placement is recorded before and after a change. The result must differ from the old
 * placement and equal that of a complete rebuild, which shows up parts left stale. The second test
 * counts the canvas's passes instead of comparing positions.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/font_library.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// A column stretched over the canvas: a fixed row, a label and a row that takes the room left.
struct Column {
    // The members set here point at objects that belong to the scene's world, so a Column must not
    // be used after its scene. The group has to come first, as Row attaches to it.
    explicit Column(UiScene& scene) {
        scene.world.CreateObject("Fonts").AddComponent<FontLibrary>().root =
            std::filesystem::path(UI_FONTS_DIR).parent_path();
        group = &scene.Box("Column", 0, 0, 0, 0);
        group->Stretch();
        VerticalLayoutGroup& layout = group->gameObject().AddComponent<VerticalLayoutGroup>();
        layout.SetSpacing(10);
        layout.SetChildControlWidth(true);
        layout.SetChildControlHeight(true);
        // Rows are made 10 wide and are stretched to the width of the column, so a change in the
        // column's width shows in their sizes.
        layout.SetChildForceExpandWidth(true);
        layout_ = &layout;
        fixed = &Row(scene, "Fixed");
        fixedWish = &fixed->gameObject().AddComponent<LayoutElement>();
        fixedWish->SetPreferredHeight(100);
        label = &Row(scene, "Label").gameObject().AddComponent<Text>();
        label->text = "one";
        // Without wrapping, the label's height follows from its line breaks and font size, not
        // from the width it is given.
        label->settings.wrap = false;
        rest = &Row(scene, "Rest");
        // The one row with a flexible height: it absorbs what the others leave, so a change in
        // their heights shows here as well.
        rest->gameObject().AddComponent<LayoutElement>().SetFlexibleHeight(1);
    }

    RectTransform& Row(UiScene& scene, const std::string& name) {
        return scene.Box(name, 0, 0, 10, 10, &group->transform());
    }

    RectTransform* group = nullptr;
    VerticalLayoutGroup* layout_ = nullptr;
    RectTransform* fixed = nullptr;
    LayoutElement* fixedWish = nullptr;
    Text* label = nullptr;
    RectTransform* rest = nullptr;
};

// Where the layout put every row, in canvas units.
struct Placement {
    std::vector<Vector2> positions;
    std::vector<Vector2> sizes;
    bool operator==(const Placement&) const = default;
};

// Reads the group's current children, so adding, removing or moving a row also changes the length
// of the lists and makes two placements unequal. Children need a RectTransform, as it is used
// without a check.
Placement PlacementOf(const Column& column) {
    Placement placed;
    for (Transform* child : column.group->transform().children()) {
        const RectTransform* row = child->gameObject().GetComponent<RectTransform>();
        placed.positions.push_back(row->anchoredPosition());
        placed.sizes.push_back(row->rect().size());
    }
    return placed;
}

struct ChangeCase {
    const char* name;
    // Applied once the layout has settled, and must alter the placement of at least one row.
    std::function<void(UiScene&, Column&)> change;
    // Done and laid out before the change.
    std::function<void(UiScene&, Column&)> prepare = [](UiScene&, Column&) {};
    int frames = 1;  // a destroyed object leaves at the end of the frame it was destroyed in
};

TEST(LayoutInvalidationTest, EachChangeIsLaidOutOnTheNextFrame) {
    // Cases that switch something back need a prepare step that switches it off first. The
    // destroyed row spells out an empty prepare just to reach the frame count behind it.
    const ChangeCase cases[] = {
        {"placement of the group",
         [](UiScene&, Column& c) {
             c.group->SetSizeDelta({-200, -300});
         }},
        {"a row hidden", [](UiScene&, Column& c) { c.fixed->gameObject().SetActive(false); }},
        {"a row shown", [](UiScene&, Column& c) { c.fixed->gameObject().SetActive(true); },
         [](UiScene&, Column& c) { c.fixed->gameObject().SetActive(false); }},
        {"a layout element's wish",
         [](UiScene&, Column& c) { c.fixedWish->SetPreferredHeight(250); }},
        {"a layout group's spacing", [](UiScene&, Column& c) { c.layout_->SetSpacing(40); }},
        {"a layout element switched off",
         [](UiScene&, Column& c) { c.fixedWish->SetEnabled(false); }},
        {"a layout group switched back on",
         [](UiScene&, Column& c) { c.layout_->SetEnabled(true); },
         [](UiScene& s, Column& c) {
             c.layout_->SetEnabled(false);
             s.Frame();
             // Set while the group is off, so the size stays wrong until the group works again.
             // Without this, switching it back on would change nothing and the case would fail.
             c.rest->SetSizeDelta({5, 5});
         }},
        {"a row added",
         [](UiScene& s, Column& c) {
             // The new row's 300 units come out of the room that the flexible last row had.
             c.Row(s, "Added").gameObject().AddComponent<LayoutElement>().SetPreferredHeight(300);
         }},
        {"a row moved to another parent",
         [](UiScene& s, Column& c) { c.fixed->transform().SetParent(&s.canvas->transform()); }},
        {"a row moved in from another parent",
         [](UiScene& s, Column& c) {
             // Joins as the last row of the column, so the rows already there must make room for
             // it.
             s.canvas->transform().Find("Outside")->SetParent(&c.group->transform(), false);
         },
         [](UiScene& s, Column&) { s.Box("Outside", 0, 0, 10, 400); }},
        {"a row destroyed", [](UiScene& s, Column& c) { s.world.Destroy(c.fixed->gameObject()); },
         [](UiScene&, Column&) {}, 2},
        {"a label's words", [](UiScene&, Column& c) { c.label->text = "one\ntwo\nthree"; }},
        {"a label's font size", [](UiScene&, Column& c) { c.label->settings.fontSize = 90; }},
        {"the screen size",
         [](UiScene& s, Column&) {
             s.world.input().SetScreenSize({1080.0f, 1500.0f});
         }},
        {"the canvas scaler",
         [](UiScene& s, Column&) {
             s.canvas->GetComponent<CanvasScaler>()->SetReferenceResolution({540.0f, 960.0f});
         }},
        {"the canvas's scale factor", [](UiScene& s, Column&) { s.canvas->SetScaleFactor(2.0f); },
         [](UiScene& s, Column&) { s.canvas->GetComponent<CanvasScaler>()->SetEnabled(false); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case, so that no change carries over into the next.
        UiScene scene;
        Column column(scene);
        c.prepare(scene, column);
        // Lets the prepared state settle, so that the difference measured below comes from the
        // change alone.
        scene.Frames(2);
        const Placement before = PlacementOf(column);
        c.change(scene, column);
        scene.Frames(c.frames);
        const Placement after = PlacementOf(column);
        // Proves that the case moves something; otherwise the comparison with the rebuild would
        // pass without testing anything.
        EXPECT_NE(after, before);
        // What a pass made from scratch now would give.
        RebuildLayout(scene.canvas->gameObject());
        // Equality means that the frames after the change already left the final placement, with
        // no row still waiting for a further pass.
        EXPECT_EQ(PlacementOf(column), after);
    }
}

TEST(LayoutInvalidationTest, FramesWithNothingChangedDoNotLayOut) {
    UiScene scene;
    Column column(scene);
    scene.Frames(3);
    // Taken as a baseline, because the number of passes needed to settle a new scene is of no
    // interest here.
    const std::uint64_t settled = scene.canvas->layoutPasses();
    scene.Frames(5);
    EXPECT_EQ(scene.canvas->layoutPasses(), settled);

    // A change lays out once, and once more to see that the pass moved nothing further.
    column.label->text = "one\ntwo";
    // Five frames are more than the two passes need, so a layout that kept repeating itself would
    // be counted.
    scene.Frames(5);
    EXPECT_EQ(scene.canvas->layoutPasses(), settled + 2);
    // Setting what is already there is no change.
    column.group->SetSizeDelta(column.group->sizeDelta());
    column.label->text = "one\ntwo";
    scene.Frames(5);
    EXPECT_EQ(scene.canvas->layoutPasses(), settled + 2);
}

}  // namespace
}  // namespace engine::ui
