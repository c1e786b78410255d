/*
 * Damages copies of a real shipped font and checks that CheckTrueType names what is wrong and that
 * the loader refuses the same bytes with the same words. The helpers find a table through the
 * font's directory, then change a few bytes in place or cut the end off. Each works on its own
 * copy of one font read from disk once, so the cases do not affect each other. A last test checks
 * that the undamaged fonts pass.
 */
#include "engine/ui/truetype_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/font.h"

namespace engine::ui {
namespace {

using Bytes = std::vector<unsigned char>;

// Read on the first call and kept for the rest of the run. The reference is const, so a caller
// that wants to change bytes has to copy them first.
const Bytes& ShippedFont() {
    static const Bytes bytes = [] {
        std::ifstream in(std::filesystem::path(UI_FONTS_DIR) / "DejaVuSans.ttf", std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// The size must not exceed the font's own, or the end iterator would lie past the vector.
Bytes CutTo(std::size_t size) {
    const Bytes& whole = ShippedFont();
    return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
}

// The directory entry of the table with this tag, which the shipped font has.
std::size_t EntryOf(const Bytes& bytes, const std::string& tag) {
    // The table count is the big-endian word at byte 4. Entries of 16 bytes start at byte 12, each
    // with a tag, a checksum, an offset at +8 and a length at +12.
    const std::size_t count = (bytes[4] << 8) | bytes[5];
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 12 + 16 * i;
        if (std::string(bytes.begin() + static_cast<std::ptrdiff_t>(entry),
                        bytes.begin() + static_cast<std::ptrdiff_t>(entry + 4)) == tag) {
            return entry;
        }
    }
    // The failure marks the test but does not stop it; the caller goes on with entry 0, the start
    // of the file.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// Where the table that ends last ends: a font cut one byte before it has lost a table's end.
std::size_t EndOfTables() {
    const Bytes& bytes = ShippedFont();
    const auto u32 = [&](std::size_t at) {
        return (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
               (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    const std::size_t count = (bytes[4] << 8) | bytes[5];
    std::size_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The directory need not list tables in the order they lie in the file, so the largest
        // offset plus length is kept, not the last one.
        end = std::max(end, u32(12 + 16 * i + 8) + u32(12 + 16 * i + 12));
    }
    return end;
}

// Only the length in the directory changes. The table's bytes stay where they are, so a reader
// that ignored the length would still find them.
Bytes WithTableLength(const std::string& tag, unsigned length) {
    Bytes bytes = ShippedFont();
    const std::size_t entry = EntryOf(bytes, tag);
    // Big-endian, highest byte first: the shifts are 24, 16, 8 and 0, so a length of 8 is written
    // as 0, 0, 0, 8.
    for (int i = 0; i < 4; ++i) bytes[entry + 12 + i] = (length >> (24 - 8 * i)) & 0xFF;
    return bytes;
}

std::size_t U32(const Bytes& bytes, std::size_t at) {
    return (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
           (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

std::size_t TableOffset(const Bytes& bytes, const std::string& tag) {
    return U32(bytes, EntryOf(bytes, tag) + 8);
}

Bytes WithUnitsPerEm(unsigned units) {
    Bytes bytes = ShippedFont();
    const std::size_t head = TableOffset(bytes, "head");
    // The units per em are the 16-bit word at byte 18 of the 'head' table.
    bytes[head + 18] = (units >> 8) & 0xFF;
    bytes[head + 19] = units & 0xFF;
    return bytes;
}

// The first glyph with an outline, its box's left and right edges swapped.
Bytes WithAGlyphBoxInverted() {
    Bytes bytes = ShippedFont();
    const std::size_t head = TableOffset(bytes, "head");
    // The low byte of the word at 50 tells how glyph locations are stored: 1 means 32-bit offsets,
    // otherwise 16-bit words holding half the offset.
    const bool longOffsets = bytes[head + 51] == 1;
    const std::size_t loca = TableOffset(bytes, "loca");
    const auto location = [&](std::size_t glyph) {
        return longOffsets ? U32(bytes, loca + 4 * glyph)
                           : 2 * ((std::size_t{bytes[loca + 2 * glyph]} << 8) |
                                  bytes[loca + 2 * glyph + 1]);
    };
    // A glyph whose location equals the next one's has no bytes and so no box to invert. The
    // search relies on the font having at least one outline.
    std::size_t glyph = 0;
    while (location(glyph + 1) == location(glyph)) ++glyph;
    // The 2 skips the contour count. The box is then four words, left, bottom, right and top, so
    // left is at +0 and right at +4, and both bytes of each are swapped.
    const std::size_t box = TableOffset(bytes, "glyf") + location(glyph) + 2;
    std::swap(bytes[box], bytes[box + 4]);
    std::swap(bytes[box + 1], bytes[box + 5]);
    return bytes;
}

// Every character map subtable marked with a format text is not read with.
Bytes WithCharacterMapsOfFormat(unsigned format) {
    Bytes bytes = ShippedFont();
    const std::size_t cmap = TableOffset(bytes, "cmap");
    const std::size_t count = (std::size_t{bytes[cmap + 2]} << 8) | bytes[cmap + 3];
    for (std::size_t i = 0; i < count; ++i) {
        // Subtable records are 8 bytes from byte 4 on, with the offset in their second half,
        // counted from the start of the character map and not of the file.
        const std::size_t subtable = cmap + U32(bytes, cmap + 4 + 8 * i + 4);
        bytes[subtable] = (format >> 8) & 0xFF;
        bytes[subtable + 1] = format & 0xFF;
    }
    return bytes;
}

// The bytes come from a function so that the font is read and damaged when the test runs, not
// while the cases are being registered.
struct Damage {
    const char* what;
    std::function<Bytes()> bytes;
    const char* reason;  // a fragment of the refusal
};

class TrueTypeCheckTest : public ::testing::TestWithParam<Damage> {};

TEST_P(TrueTypeCheckTest, ADamagedFontIsRefusedWithWhatIsWrong) {
    const Bytes bytes = GetParam().bytes();
    const Result<void> checked = CheckTrueType(bytes);
    // Has to stop the test here, since the lines below read the error, which a passed check would
    // not have.
    ASSERT_FALSE(checked);
    EXPECT_NE(checked.error().find(GetParam().reason), std::string::npos) << checked.error();
    // The loader refuses it the same way instead of reading past its end.
    const auto font = Font::FromBytes(bytes);
    ASSERT_FALSE(font);
    EXPECT_EQ(font.error(), checked.error());
}

// A cut at 40 falls inside the directory's second entry, which spans bytes 28 to 44.
INSTANTIATE_TEST_SUITE_P(
    Damages, TrueTypeCheckTest,
    ::testing::Values(
        Damage{"empty", [] { return Bytes{}; }, "shorter than a font's header"},
        Damage{"cut_in_the_directory", [] { return CutTo(40); }, "table directory runs past"},
        Damage{"cut_after_the_directory", [] { return CutTo(2000); },
               "runs past the end of the file"},
        Damage{"cut_in_half", [] { return CutTo(ShippedFont().size() / 2); },
               "runs past the end of the file"},
        Damage{"one_byte_short", [] { return CutTo(EndOfTables() - 1); },
               "runs past the end of the file"},
        Damage{"not_a_font", [] { return Bytes(4096, 'x'); }, "not a TrueType font"},
        Damage{"glyph_locations_cut", [] { return WithTableLength("loca", 8); },
               "glyph locations are cut off"},
        Damage{"metrics_cut", [] { return WithTableLength("hmtx", 4); },
               "glyph metrics are cut off"},
        Damage{"character_map_cut", [] { return WithTableLength("cmap", 12); }, "character map"},
        Damage{"no_units_per_em", [] { return WithUnitsPerEm(0); }, "units per em"},
        Damage{"glyph_box_inverted", WithAGlyphBoxInverted, "box is inverted"},
        Damage{"character_map_of_an_unread_format", [] { return WithCharacterMapsOfFormat(2); },
               "format 2 is not one text is read with"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(TrueTypeCheckTest, TheShippedFontsAreWhole) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        std::ifstream in(std::filesystem::path(UI_FONTS_DIR) / name, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. A file that cannot be opened gives no bytes and so fails the check
        // below.
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Result<void> checked = CheckTrueType(bytes);
        EXPECT_TRUE(checked) << name << ": " << checked.error();
    }
}

}  // namespace
}  // namespace engine::ui
