/*
 * Feeds the font loader small generated fonts with damaged character maps and expects each to be
 * refused with its own reason. WithMapWord patches one 16-bit word of the map the small font comes
 * with, while WithMap puts a hand-written subtable in its place. The table of cases runs through
 * one parameterized test, and a separate test covers odd search fields that must still load.
 */
#include "engine/ui/truetype_character_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "small_font.h"

namespace engine::ui {
namespace {

// Where the small font's segment map keeps its fields, from the start of its table.
constexpr std::size_t kRangeShift = 12 + 12;
// These offsets hold for a map of two segments: the 12 bytes of map header and subtable record
// come first, and two end codes and a pad word precede the starts.
constexpr std::size_t kFirstStart = 12 + 20;
constexpr std::size_t kFirstDelta = 12 + 24;
constexpr std::size_t kFirstListOffset = 12 + 28;

FontBytes WithMapWord(std::size_t at, std::int32_t value) {
    SmallFont font({Triangle()});
    FontBytes& cmap = font.tables["cmap"];
    cmap[at] = static_cast<unsigned char>((value >> 8) & 0xFF);
    cmap[at + 1] = static_cast<unsigned char>(value & 0xFF);
    return font.File();
}

// The map replaced by one subtable of the given bytes.
FontBytes WithMap(const FontBytes& subtable) {
    SmallFont font({Triangle()});
    // Version 0, one subtable, platform 3, encoding 10, then a 32-bit offset of 12: the length of
    // these six words, so the subtable follows directly.
    FontBytes cmap = Words({0, 1, 3, 10, 0, 12});
    Append(cmap, subtable);
    font.tables["cmap"] = cmap;
    return font.File();
}

struct BadMap {
    const char* what;
    std::function<FontBytes()> bytes;
    const char* reason;  // a fragment of the refusal
};

class TrueTypeCharacterMapTest : public ::testing::TestWithParam<BadMap> {};

TEST_P(TrueTypeCharacterMapTest, AMapTheReaderWouldReadOutOfIsRefused) {
    ExpectRefused(GetParam().bytes(), GetParam().reason);
}

// In the first case 40 - 'A' is -25, stored as 0xFFE7; added to 'A' in 16 bits it gives glyph 40.
INSTANTIATE_TEST_SUITE_P(
    Maps, TrueTypeCharacterMapTest,
    ::testing::Values(
        BadMap{"segment_naming_a_missing_glyph", [] { return WithMapWord(kFirstDelta, 40 - 'A'); },
               "names glyph 40, which the font does not have"},
        BadMap{"search_fields_leading_outside", [] { return WithMapWord(kRangeShift, 8); },
               "search fields lead outside its segments"},
        BadMap{"segments_out_of_order", [] { return WithMapWord(kFirstStart, 'A' + 5); },
               "segments are out of order"},
        BadMap{"glyph_list_outside", [] { return WithMapWord(kFirstListOffset, 1000); },
               "glyph list lies outside its table"},
        BadMap{"group_running_past_the_glyphs",
               [] {
                   // One group of format 12 runs from 'A' to 'A' + 5 starting at glyph 1, so its
                   // last character gets glyph 1 + 5 = 6.
                   FontBytes groups = Words({12, 0});
                   for (std::uint32_t value : {28u, 0u, 1u, unsigned{'A'}, 'A' + 5u, 1u}) {
                       Put32(groups, value);
                   }
                   return WithMap(groups);
               },
               "names glyph 6, which the font does not have"},
        BadMap{"listed_glyph_missing",
               [] {
                   // Format 6, 12 bytes long: a list of one glyph, 9, for the characters from 'A'
                   // on.
                   return WithMap(Words({6, 12, 0, 'A', 1, 9}));
               },
               "names glyph 9, which the font does not have"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(TrueTypeCharacterMapTest, AMapOfAnotherSearchStillInsideItsSegmentsIsRead) {
    // Search fields of a map of one segment where there are two: the search ends on the first.
    const auto font = Font::FromBytes(WithMapWord(12 + 8, 2));
    ASSERT_TRUE(font) << font.error();
    EXPECT_TRUE(font.value()->HasGlyph(U'A'));
}

}  // namespace
}  // namespace engine::ui
