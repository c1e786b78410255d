/*
 * Checks font metrics, UTF-8 decoding and the layout of text into lines and glyph quads, using a
 * real font file. Expected positions are mostly worked out from the same font's own metrics
 * instead of being written as fixed numbers. The layout tests go from line breaking through
 * alignment in the box and glyph placement to choosing a size by best fit. They share one loaded
 * font and a helper that measures a string's width.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

// Loads the font on the first call and keeps it for the rest of the run. The static pointer owns
// it, so the returned reference stays valid between tests.
const Font& Sans() {
    static const std::shared_ptr<const Font> font = [] {
        const std::filesystem::path file = std::filesystem::path(UI_FONTS_DIR) / "DejaVuSans.ttf";
        auto loaded = Font::Load(file);
        EXPECT_TRUE(loaded) << loaded.error();
        return loaded.value();
    }();
    return *font;
}

float Width(std::u32string_view text, float size = 100) {
    return MeasureWidth(Sans(), text, size);
}

std::vector<std::u32string> Lines(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : layout.lines) lines.push_back(line.text);
    return lines;
}

TEST(FontTest, MetricsComeFromTheFontFile) {
    const Font& font = Sans();
    EXPECT_GT(font.ascent(), 0.0f);
    EXPECT_LT(font.descent(), 0.0f);
    EXPECT_TRUE(font.HasGlyph(U'A'));
    EXPECT_FALSE(font.Glyph(U' ').hasInk);
    // Widths scale with the size, and kerning pulls a pair like "AV" closer than its letters.
    EXPECT_FLOAT_EQ(Width(U"Hello", 50) * 2, Width(U"Hello", 100));
    EXPECT_LT(font.Kerning(U'A', U'V'), 0.0f);
    EXPECT_LT(Width(U"AV"), Width(U"A") + Width(U"V"));
    // Two of the same letter without kerning between them are exactly twice as wide as one, unlike
    // the pair "AV" above.
    EXPECT_FLOAT_EQ(Width(U"HH"), 2 * Width(U"H"));
    // Bytes that are no font and a path that does not exist both give a result that tests false.
    EXPECT_FALSE(Font::FromBytes({1, 2, 3}));
    EXPECT_FALSE(Font::Load("/no/such/font.ttf"));
}

TEST(Utf8Test, DecodesAndReplacesWhatIsNotUtf8) {
    // Covers sequences of one, two, three and four bytes in a single string.
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (U"A\u00E9\u20AC\U0001F600"));
    // The literal is split because a hex escape takes in as many hex digits as follow it, and "b"
    // would be read as part of \xFF.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    // One replacement character stands for each bad byte, not for the whole sequence. These two
    // bytes would otherwise decode to a slash, which has a one-byte form.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");            // cut short
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

struct BreakCase {
    const char* name;
    std::string text;
    std::u32string widthOf;  // the box is exactly as wide as this text at size 100
    // Units added to that width, so that a text of just that length fits with a little room to
    // spare.
    float extra;
    bool wrap;
    std::vector<std::u32string> expected;
};

// In the case of ten H in a box four wide, there is no space to break at, so the word is cut into
// pieces of 4, 4 and 2 letters.
TEST(TextLayoutTest, BreaksLinesAtSpacesToFitTheWidth) {
    const BreakCase cases[] = {
        {"fits on one line", "tap to play", U"tap to play", 0, true, {U"tap to play"}},
        {"breaks before the word that does not fit",
         "tap to play",
         U"tap to",
         1,
         true,
         {U"tap to", U"play"}},
        {"a word wider than the box is cut",
         "HHHHHHHHHH",
         U"HHHH",
         1,
         true,
         {U"HHHH", U"HHHH", U"HH"}},
        {"line feeds always break", "one\ntwo", U"one two three", 0, true, {U"one", U"two"}},
        {"without wrapping only line feeds break",
         "one two three\nfour",
         U"one",
         0,
         false,
         {U"one two three", U"four"}},
        {"spaces at a break are dropped", "one   two", U"one", 1, true, {U"one", U"two"}},
        {"an empty text is one empty line", "", U"x", 0, true, {U""}},
    };
    TextSettings settings;
    settings.fontSize = 100;
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.wrap = c.wrap;
        const float width = Width(c.widthOf) + c.extra;
        const TextLayout layout = LayoutText(Sans(), c.text, settings, {width, 1000});
        EXPECT_EQ(Lines(layout), c.expected);
        for (const TextLine& line : layout.lines) {
            // The stored width is that of the line's remaining text, so spaces dropped at a break
            // do not count towards it.
            EXPECT_FLOAT_EQ(line.width, Width(line.text));
            // Only wrapping promises to stay inside the box. The unwrapped case puts "one two
            // three" in a box as wide as "one" and runs over its edge.
            if (c.wrap) {
                EXPECT_LE(line.width, width);
            }
        }
    }
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float firstPen;  // where the first line starts, as a fraction of the free width
        float blockTop;  // the top of the lines, as a fraction of the free height below it
    };
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1.0f, 1.0f},
    };
    const Vector2 box{2000, 1000};
    const Font& font = Sans();
    for (const Case& c : cases) {
        TextSettings settings;
        settings.fontSize = 100;
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        const TextLayout layout = LayoutText(font, "LEVEL 7\nWIN", settings, box);
        ASSERT_EQ(layout.lines.size(), 2u);
        // lineHeight is multiplied by the font size directly, while the ascent and the glyph
        // measures below go through ScaleForSize.
        const float lineHeight = font.lineHeight() * 100;
        EXPECT_FLOAT_EQ(layout.size.y, 2 * lineHeight);
        // y grows upwards. A fraction of 0 puts the top of the lines at the box's top, 1000, and a
        // fraction of 1 puts it at the height of the block, so that the last line ends at the
        // bottom, 0.
        const float top = box.y - (box.y - layout.size.y) * c.blockTop;
        const float ascent = font.ascent() * font.ScaleForSize(100);
        EXPECT_NEAR(layout.lines[0].baseline, top - ascent, 1e-3f);
        EXPECT_NEAR(layout.lines[1].baseline, top - ascent - lineHeight, 1e-3f);
        // The first glyph's ink starts at the pen plus its left bearing.
        const float pen = (box.x - layout.lines[0].width) * c.firstPen;
        const float bearing = font.Glyph(U'L').x0 * font.ScaleForSize(100);
        EXPECT_NEAR(layout.glyphs.front().rect.x, pen + bearing, 1e-3f);
    }
}

TEST(TextLayoutTest, GlyphQuadsCoverInkOnlyAndFollowThePen) {
    TextSettings settings;
    settings.fontSize = 50;
    const TextLayout layout = LayoutText(Sans(), "A V", settings, {1000, 200});
    ASSERT_EQ(layout.glyphs.size(), 2u);  // the space has no ink
    EXPECT_EQ(layout.glyphs[0].codepoint, U'A');
    EXPECT_EQ(layout.glyphs[1].codepoint, U'V');
    // glyphCount counts the quads made for the line, not its three characters.
    EXPECT_EQ(layout.lines[0].glyphCount, 2);
    const float scale = Sans().ScaleForSize(50);
    // The space draws nothing but still moves the pen by its advance, and kerning applies on both
    // sides of it. The sum starts at 0 because the line begins at the box's left edge.
    const float vPen = (Sans().Glyph(U'A').advance + Sans().Kerning(U'A', U' ') +
                        Sans().Glyph(U' ').advance + Sans().Kerning(U' ', U'V')) *
                       scale;
    EXPECT_NEAR(layout.glyphs[1].rect.x, vPen + Sans().Glyph(U'V').x0 * scale, 1e-3f);
    EXPECT_GT(layout.glyphs[0].rect.height, 0.0f);
}

TEST(TextLayoutTest, BestFitTakesTheLargestWholeSizeThatFits) {
    TextSettings settings;
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 200;
    // With wrapping off, the word has to fit in one piece. Otherwise it could be cut over several
    // lines and a larger size might pass.
    settings.wrap = false;
    const float atHundred = Width(U"CONTINUE");
    // Exactly as wide as the word at 80: 80 fits, 81 would not.
    const TextLayout layout =
        LayoutText(Sans(), "CONTINUE", settings, {atHundred * 0.8f + 0.01f, 1000});
    EXPECT_EQ(layout.fontSize, 80);
    EXPECT_TRUE(layout.fits);

    settings.maxSize = 50;
    // The box would hold the word at size 100, so here maxSize is the limit that decides.
    EXPECT_EQ(LayoutText(Sans(), "CONTINUE", settings, {atHundred, 1000}).fontSize, 50);

    // Nothing fits: the smallest size, reported as not fitting.
    const TextLayout cramped = LayoutText(Sans(), "CONTINUE", settings, {5, 5});
    EXPECT_EQ(cramped.fontSize, 10);
    EXPECT_FALSE(cramped.fits);
}

}  // namespace
}  // namespace engine::ui
