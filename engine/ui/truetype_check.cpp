/*
 * Checks a font in steps that each rely on the ones before. The directory yields tables known to
 * lie inside the file, Need makes sure their fixed fields are there, and the counts read from
 * those fields bound the character map and outline checks. Bytes does no bounds checking of its
 * own, so a length has to be tested before a field is read. The first failure ends the check and
 * becomes the result.
 */
#include "engine/ui/truetype_check.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/truetype_bytes.h"
#include "engine/ui/truetype_character_map.h"
#include "engine/ui/truetype_kerning.h"
#include "engine/ui/truetype_outlines.h"

namespace engine::ui {
namespace {

using truetype::Bytes;
using truetype::Damaged;
using truetype::Table;
using truetype::Tables;

constexpr std::uint32_t kTrueTypeOutlines = 0x00010000;
constexpr std::uint32_t kAppleTrueType = 0x74727565;  // "true"
constexpr std::size_t kDirectoryHeader = 12;
constexpr std::size_t kDirectoryEntry = 16;
// The format's range of font units per em.
constexpr std::int32_t kFewestUnitsPerEm = 16;
constexpr std::int32_t kMostUnitsPerEm = 16384;

Result<Tables> ReadDirectory(const Bytes& file) {
    if (file.size() < kDirectoryHeader) return Damaged("shorter than a font's header");
    const std::uint32_t version = file.U32(0);
    if (version != kTrueTypeOutlines && version != kAppleTrueType) {
        return Error{"not a TrueType font (its outlines are not TrueType outlines)"};
    }
    const std::size_t count = file.U16(4);
    // With 10 tables the directory ends at 12 + 10 * 16 = 172, so a file of 171 bytes is refused
    // before any entry is read.
    if (kDirectoryHeader + count * kDirectoryEntry > file.size()) {
        return Damaged("the table directory runs past the end of the file");
    }
    Tables tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectoryHeader + i * kDirectoryEntry;
        const std::string tag{static_cast<char>(file.U16(entry) >> 8),
                              static_cast<char>(file.U16(entry) & 0xFF),
                              static_cast<char>(file.U16(entry + 2) >> 8),
                              static_cast<char>(file.U16(entry + 2) & 0xFF)};
        const Table table{file.U32(entry + 8), file.U32(entry + 12)};
        // The offset is tested first so that the subtraction cannot wrap; adding offset and length
        // instead could overflow a 32-bit size_t.
        if (table.offset > file.size() || table.length > file.size() - table.offset) {
            return Damaged("table '" + tag + "' runs past the end of the file");
        }
        // When a tag is listed twice, emplace keeps the first entry; the later one has still had
        // its range checked.
        tables.emplace(tag, table);
    }
    return tables;
}

// The least length covers the fields the caller reads at fixed offsets. It is 0 where the size
// needed depends on counts known only later.
Result<Table> Need(const Tables& tables, std::string_view tag, std::size_t least) {
    const auto found = tables.find(tag);
    if (found == tables.end()) return Error{"no '" + std::string(tag) + "' table"};
    if (found->second.length < least) {
        return Damaged("table '" + std::string(tag) + "' is too short");
    }
    return found->second;
}

}  // namespace

Result<void> CheckTrueType(std::span<const unsigned char> bytes) {
    const Bytes file(bytes);
    auto tables = ReadDirectory(file);
    if (!tables) return Error{tables.error()};
    const auto& all = tables.value();
    auto head = Need(all, "head", 54);
    auto hhea = Need(all, "hhea", 36);
    auto maxp = Need(all, "maxp", 6);
    auto hmtx = Need(all, "hmtx", 0);
    auto cmap = Need(all, "cmap", 4);
    auto loca = Need(all, "loca", 0);
    auto glyf = Need(all, "glyf", 0);
    // Every lookup must have succeeded before value() is used below; with several failures, the
    // first in this order is reported.
    for (const Result<Table>* table : {&head, &hhea, &maxp, &hmtx, &cmap, &loca, &glyf}) {
        if (!*table) return Error{table->error()};
    }
    const std::uint32_t locationFormat = file.U16(head.value().offset + 50);
    if (locationFormat > 1) return Damaged("the glyph location format is unknown");
    const auto unitsPerEm = static_cast<std::int32_t>(file.U16(head.value().offset + 18));
    if (unitsPerEm < kFewestUnitsPerEm || unitsPerEm > kMostUnitsPerEm) {
        return Damaged("the units per em are out of range");
    }
    const std::size_t glyphs = file.U16(maxp.value().offset + 4);
    const std::size_t metrics = file.U16(hhea.value().offset + 34);
    if (metrics == 0 || metrics > glyphs) return Damaged("the glyph metrics count is out of range");
    // The first metrics glyphs take 4 bytes each and the rest 2: 100 glyphs with 40 metrics need
    // 160 + 120 = 280 bytes.
    if (4 * metrics + 2 * (glyphs - metrics) > hmtx.value().length) {
        return Damaged("the glyph metrics are cut off");
    }
    if (auto checked = truetype::CheckCharacterMap(file, cmap.value(), glyphs); !checked) {
        return checked;
    }
    // Kerning gets the whole table map because its tables are optional: a font without them
    // passes.
    if (auto checked = truetype::CheckKerning(file, all); !checked) return checked;
    return truetype::CheckGlyphOutlines(file, {.loca = loca.value(),
                                               .glyf = glyf.value(),
                                               .glyphs = glyphs,
                                               .longOffsets = locationFormat == 1,
                                               .unitsPerEm = unitsPerEm});
}

}  // namespace engine::ui
