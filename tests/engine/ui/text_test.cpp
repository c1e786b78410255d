/*
 * Checks the Text component: how it finds its font by name, when its layout changes and what size
 * it asks for inside a layout group. The fixture sets up a font library and one label of 400 x 200
 * at size 40. The tests change the label's public fields directly and then call layout(), which
 * has to reflect the current text, settings and rectangle without any further call.
 */
#include "engine/ui/text.h"

#include "engine/core/log.h"
#include "engine/ui/font.h"
#include "engine/ui/font_library.h"
#include "engine/ui/horizontal_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

class TextTest : public UiFixture {
protected:
    TextTest() {
        // The fonts folder stands in for assets/fonts: names are relative to its parent.
        world.CreateObject("Fonts").AddComponent<FontLibrary>().root =
            std::filesystem::path(UI_FONTS_DIR).parent_path();
        label = &Box("Label", 0, 0, 400, 200).gameObject().AddComponent<Text>();
        label->settings.fontSize = 40;
    }

    Text* label = nullptr;
};

TEST_F(TextTest, FindsItsFontByNameAndLaysOutInItsRectangle) {
    label->text = "LEVEL 7";
    ASSERT_NE(label->font(), nullptr);
    const TextLayout& layout = label->layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, MeasureWidth(*label->font(), U"LEVEL 7", 40));
    // Seven characters but six quads, since the space has no ink.
    EXPECT_EQ(layout.glyphs.size(), 6u);
}

TEST_F(TextTest, LaysOutAgainWhenTextSettingsOrSizeChange) {
    label->text = "one two";
    EXPECT_EQ(label->layout().lines.size(), 1u);
    RectTransform& box = *label->GetComponent<RectTransform>();
    // At size 40 the text no longer fits into 90 units and breaks at its space. Turning wrapping
    // off below joins it again at the same width.
    box.SetSizeDelta({90, box.sizeDelta().y});
    EXPECT_EQ(label->layout().lines.size(), 2u);
    label->settings.wrap = false;
    EXPECT_EQ(label->layout().lines.size(), 1u);
    label->text = "a\nb\nc";
    EXPECT_EQ(label->layout().lines.size(), 3u);
}

TEST_F(TextTest, AsALayoutChildItAsksForItsTextsSize) {
    RectTransform& row = Box("Row", 0, 300, 1000, 100);
    HorizontalLayoutGroup& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The group sets a child's width only when told to control it. The label's own 400 units then
    // give way to the width its text needs.
    group.SetChildControlWidth(true);
    label->transform().SetParent(&row.transform(), false);
    label->text = "CONTINUE";
    // The new width is read only after a frame, in which the group lays out its children.
    Frame();
    EXPECT_FLOAT_EQ(label->GetComponent<RectTransform>()->rect().width,
                    MeasureWidth(*label->font(), U"CONTINUE", 40));
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndLaysOutNothing) {
    LogCapture log;
    label->fontName = "fonts/Missing";
    label->text = "x";
    EXPECT_TRUE(label->layout().lines.empty());
    Text& other = Box("Other", 0, 0, 10, 10).gameObject().AddComponent<Text>();
    other.fontName = "fonts/Missing";
    EXPECT_TRUE(other.layout().lines.empty());
    // Two labels ask for the same missing font, yet one error is logged: the report is made once
    // for the name and not once for each label.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fonts/Missing"));
}

}  // namespace
}  // namespace engine::ui
