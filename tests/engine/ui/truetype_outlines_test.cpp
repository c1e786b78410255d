/*
 * Builds small fonts from hand-written glyphs and checks which outlines the loader refuses and
 * why. Simple glyphs are cut short in each of their parts in turn, or given too many points;
 * composite glyphs are made to loop, nest, fan out or place parts in ways that are refused. Glyph
 * numbers in the expected reasons count from 1 for the first glyph in the list. A final test shows
 * that nesting up to the limit and scaled parts are accepted.
 */
#include "engine/ui/truetype_outlines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "small_font.h"

namespace engine::ui {
namespace {

using Glyphs = std::vector<FontBytes>;

// Glyph 1 a triangle, each later glyph made of the one before it.
Glyphs PartsNestedDeep(int levels) {
    Glyphs glyphs{Triangle()};
    // Level n adds glyph n + 1 made of glyph n, so nine levels end in glyph 10 and go one past the
    // limit of 8.
    for (int level = 1; level <= levels; ++level) glyphs.push_back(CompositeGlyph({{level}}));
    return glyphs;
}

// Glyph 1 a triangle (five of the reader's points), glyph 2 twenty of them, glyph 3 twenty of
// glyph 2 and glyph 4 three of glyph 3: 6,000 points in all from a few bytes.
Glyphs PartsFannedOut() {
    // The points multiply at each step: 5 * 20 = 100, 100 * 20 = 2,000, 2,000 * 3 = 6,000. Glyphs
    // 2 and 3 stay under 4,096, so the refusal names glyph 4.
    return {Triangle(), CompositeGlyph(std::vector<GlyphPart>(20, {1})),
            CompositeGlyph(std::vector<GlyphPart>(20, {2})),
            CompositeGlyph(std::vector<GlyphPart>(3, {3}))};
}

struct BadOutline {
    const char* what;
    std::function<Glyphs()> glyphs;
    const char* reason;  // a fragment of the refusal
};

class TrueTypeOutlineTest : public ::testing::TestWithParam<BadOutline> {};

TEST_P(TrueTypeOutlineTest, AGlyphTheReaderWouldWalkOutOfIsRefused) {
    ExpectRefused(SmallFont(GetParam().glyphs()).File(), GetParam().reason);
}

const FontBytes kTriangleCoordinates = Words({0, 300, 300, 0, 700, -700});

// The case of 5000 gives a last point index, so 5,001 points, with a single flag behind it. Its
// reason is the point limit, so the count has to be checked before the flags are walked.
INSTANTIATE_TEST_SUITE_P(
    Outlines, TrueTypeOutlineTest,
    ::testing::Values(
        BadOutline{"contour_ends_cut",
                   [] {
                       // Three contours are announced, but only two end points follow the box.
                       return Glyphs{Words({3, 0, 0, 600, 700, 2, 5})};
                   },
                   "glyph 1's contour ends are cut off"},
        BadOutline{"instructions_cut",
                   [] {
                       // One contour ending at point 2, then 300 bytes of instructions announced
                       // with only two bytes written after the count.
                       return Glyphs{Words({1, 0, 0, 600, 700, 2, 300, 0})};
                   },
                   "glyph 1's instructions are cut off"},
        BadOutline{"flags_cut",
                   [] {
                       // A last point of 40 means 41 points, and three flags are given.
                       return Glyphs{SimpleGlyph({40}, {1, 1, 1}, {})};
                   },
                   "glyph 1's point flags are cut off"},
        BadOutline{"repeat_count_cut", [] { return Glyphs{SimpleGlyph({2}, {1 | 8}, {})}; },
                   "glyph 1's point flags are cut off"},
        BadOutline{"coordinates_cut",
                   [] {
                       // With these flags each of the three points takes a word for x and a word
                       // for y, so six words are needed and three are there.
                       return Glyphs{SimpleGlyph({2}, {1, 1, 1}, Words({0, 300, 300}))};
                   },
                   "glyph 1's coordinates are cut off"},
        BadOutline{"last_contour_one_point_off_its_curve",
                   [] {
                       // The contours end at points 2 and 3, so the second holds point 3 alone,
                       // and its flag of 0 puts it off the curve.
                       return Glyphs{SimpleGlyph({2, 3}, {1, 1, 1, 0},
                                                 Words({0, 300, 300, 0, 0, 700, -700, 0}))};
                   },
                   "glyph 1's last contour is a single point off its curve"},
        BadOutline{"too_many_points", [] { return Glyphs{SimpleGlyph({5000}, {1}, {})}; },
                   "glyph 1 has more than 4096 points"},
        BadOutline{"part_of_a_missing_glyph",
                   [] {
                       return Glyphs{Triangle(), CompositeGlyph({{7}})};
                   },
                   "glyph 2 is made of glyph 7, which the font does not have"},
        BadOutline{"made_of_itself",
                   [] {
                       return Glyphs{Triangle(), CompositeGlyph({{2}})};
                   },
                   "glyph 2 is made of itself"},
        BadOutline{"made_of_itself_through_another",
                   [] {
                       // Glyph 2 uses 3 and glyph 3 uses 2 again. The reason leaves out the glyph
                       // number, so the test does not depend on which of the two is reported.
                       return Glyphs{Triangle(), CompositeGlyph({{3}}), CompositeGlyph({{1}, {2}})};
                   },
                   "is made of itself"},
        BadOutline{"parts_nested_too_deep", [] { return PartsNestedDeep(9); },
                   "parts nest deeper than 8"},
        BadOutline{"parts_fanned_out", PartsFannedOut, "glyph 4 has more than 4096 points"},
        BadOutline{"part_placed_by_matching_points",
                   [] {
                       // Flag 0x0001 makes the two arguments words; without 0x0002 they are point
                       // numbers to match, not an offset.
                       return Glyphs{Triangle(), CompositeGlyph({{1, 0x0001}})};
                   },
                   "glyph 2 places a part by matching points"},
        BadOutline{"part_placed_beyond_the_coordinates",
                   [] {
                       // Twice as large (the reader scales twice) and 30,000 units on.
                       const GlyphPart far{1, 0x0003 | 0x0008, Words({30000, 0, 0x7FFF})};
                       // An offset of 30,000 still fits signed 16-bit coordinates, which end at
                       // 32,767, but times the scale of nearly 2 it comes to about 60,000.
                       return Glyphs{Triangle(), CompositeGlyph({far})};
                   },
                   "glyph 2 places a part beyond the outline coordinates"},
        BadOutline{"part_cut",
                   [] {
                       // A contour count of -1 marks a composite glyph. Its part stops after the
                       // flags, before the glyph number.
                       return Glyphs{Triangle(), Words({-1, 0, 0, 600, 700, 3})};
                   },
                   "glyph 2's parts are cut off"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(TrueTypeOutlineTest, PartsMovedScaledAndNestedAsDeepAsAllowedAreRead) {
    // Half as large, 100 units on; and a chain of parts eight deep.
    const GlyphPart half{1, 0x0003 | 0x0008, Words({100, 0, 0x2000})};
    // The scale 0x2000 above has 14 fraction bits: 8192 / 16384 = 0.5.
    Glyphs glyphs = PartsNestedDeep(8);
    glyphs.push_back(CompositeGlyph({half, {1}}));
    const auto font = Font::FromBytes(SmallFont(glyphs).File());
    ASSERT_TRUE(font) << font.error();
    // Counting from 'A' at glyph 1, 'I' is glyph 9, the end of the chain, and 'J' is glyph 10, the
    // one with the scaled part.
    for (char32_t letter : {U'A', U'I', U'J'}) {
        EXPECT_TRUE(font.value()->Glyph(letter).hasInk) << static_cast<char>(letter);
    }
}

}  // namespace
}  // namespace engine::ui
