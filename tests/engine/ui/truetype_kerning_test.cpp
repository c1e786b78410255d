#include "engine/ui/truetype_kerning.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "small_font.h"

namespace engine::ui {
namespace {

// Where a pair adjustment subtable's fields lie in the positioning table below.
constexpr std::size_t kPairs = 22;

// A positioning table of one pair lookup, version 1.0 unless told: 'A' before 'B' moves 'B' by
// -50 units (pairs listed, format 1) or by -70 (by classes, format 2).
FontBytes Positioning(int format, std::int32_t minorVersion = 0) {
    FontBytes table = Words({1, minorVersion, 0, 0, 10});  // the lookup list at 10
    Append(table, Words({1, 4}));                          // one lookup, at 14
    Append(table, Words({2, 0, 1, 8}));                    // pair adjustments, at 22
    if (format == 1) {
        // Covered glyph 1 at 12; its pair set at 18: glyph 2, -50.
        Append(table, Words({1, 12, 4, 0, 1, 18, 1, 1, 1, 1, 2, -50}));
    } else {
        // Covered glyph 1 at 24, its class 1 at 30 and glyph 2's class 1 at 38; 2 by 2 classes.
        Append(table, Words({2, 24, 4, 0, 30, 38, 2, 2, 0, 0, 0, -70}));
        Append(table, Words({1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1}));
    }
    return table;
}

FontBytes KerningFont(const FontBytes& positioning) {
    SmallFont font({Triangle(), Triangle()});
    font.tables["GPOS"] = positioning;
    return font.File();
}

FontBytes WithWord(FontBytes table, std::size_t at, std::int32_t value) {
    table[at] = static_cast<unsigned char>((value >> 8) & 0xFF);
    table[at + 1] = static_cast<unsigned char>(value & 0xFF);
    return table;
}

struct BadKerning {
    const char* what;
    std::function<FontBytes()> bytes;
    const char* reason;  // a fragment of the refusal
};

class TrueTypeKerningTest : public ::testing::TestWithParam<BadKerning> {};

TEST_P(TrueTypeKerningTest, KerningTheReaderWouldReadOutOfIsRefused) {
    ExpectRefused(GetParam().bytes(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Kerning, TrueTypeKerningTest,
    ::testing::Values(
        BadKerning{"lookups_outside", [] { return KerningFont(WithWord(Positioning(1), 8, 2000)); },
                   "table 'GPOS': lookups lie outside the table"},
        BadKerning{"coverage_outside",
                   [] { return KerningFont(WithWord(Positioning(1), kPairs + 2, 3000)); },
                   "coverage tables lie outside"},
        BadKerning{"pair_set_outside",
                   [] { return KerningFont(WithWord(Positioning(1), kPairs + 10, 2000)); },
                   "pair sets lie outside"},
        BadKerning{"pair_set_missing_for_a_covered_glyph",
                   [] {
                       // Covered by a range whose indices run to 30, past the one set listed.
                       FontBytes table = WithWord(Positioning(1), kPairs + 12, 2);
                       return KerningFont(WithWord(table, kPairs + 20, 30));
                   },
                   "pair sets lie outside"},
        BadKerning{"class_definitions_outside",
                   [] { return KerningFont(WithWord(Positioning(2), kPairs + 8, 4000)); },
                   "class definitions lie outside"},
        BadKerning{"class_records_outside",
                   [] { return KerningFont(WithWord(Positioning(2), kPairs + 12, 200)); },
                   "class records lie outside"},
        BadKerning{"old_kerning_pairs_cut",
                   [] {
                       SmallFont font({Triangle(), Triangle()});
                       font.tables["kern"] = Words({0, 1, 0, 24, 1, 100, 0, 0, 0, 1, 2, -50});
                       return font.File();
                   },
                   "kerning pairs are cut off"}),
    [](const auto& param) { return std::string(param.param.what); });

struct KerningCase {
    const char* what;
    FontBytes positioning;
    float kerning;
};

class TrueTypeKerningReadTest : public ::testing::TestWithParam<KerningCase> {};

TEST_P(TrueTypeKerningReadTest, AWholePositioningTableIsReadForItsPairs) {
    const auto font = Font::FromBytes(KerningFont(GetParam().positioning));
    ASSERT_TRUE(font) << font.error();
    EXPECT_EQ(font.value()->Kerning(U'A', U'B'), GetParam().kerning);
    EXPECT_EQ(font.value()->Kerning(U'B', U'A'), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TrueTypeKerningReadTest,
    ::testing::Values(KerningCase{"listed", Positioning(1), -50.0f},
                      KerningCase{"by_classes", Positioning(2), -70.0f},
                      // A version the reader does not read is passed over, whatever it holds.
                      KerningCase{"other_version", WithWord(Positioning(1, 1), 8, 2000), 0.0f}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace engine::ui
