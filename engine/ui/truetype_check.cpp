#include "engine/ui/truetype_check.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {
namespace {

constexpr std::uint32_t kTrueTypeOutlines = 0x00010000;
constexpr std::uint32_t kAppleTrueType = 0x74727565;  // "true"
constexpr std::size_t kDirectoryHeader = 12;
constexpr std::size_t kDirectoryEntry = 16;
constexpr std::size_t kGlyphHeader = 10;
// The format's range of font units per em, and the widest glyph in ems drawn.
constexpr std::int32_t kFewestUnitsPerEm = 16;
constexpr std::int32_t kMostUnitsPerEm = 16384;
constexpr std::int32_t kWidestGlyph = 8;

struct Table {
    std::size_t offset = 0;
    std::size_t length = 0;
};

class Bytes {
public:
    explicit Bytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    // Callers have checked that the bytes are there.
    std::uint32_t U16(std::size_t at) const {
        return (std::uint32_t{bytes_[at]} << 8) | bytes_[at + 1];
    }
    std::uint32_t U32(std::size_t at) const { return (U16(at) << 16) | U16(at + 2); }

private:
    std::span<const unsigned char> bytes_;
};

Error Damaged(std::string_view what) {
    return Error{"damaged or cut short: " + std::string(what)};
}

Result<std::map<std::string, Table, std::less<>>> ReadDirectory(const Bytes& file) {
    if (file.size() < kDirectoryHeader) return Damaged("shorter than a font's header");
    const std::uint32_t version = file.U32(0);
    if (version != kTrueTypeOutlines && version != kAppleTrueType) {
        return Error{"not a TrueType font (its outlines are not TrueType outlines)"};
    }
    const std::size_t count = file.U16(4);
    if (kDirectoryHeader + count * kDirectoryEntry > file.size()) {
        return Damaged("the table directory runs past the end of the file");
    }
    std::map<std::string, Table, std::less<>> tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectoryHeader + i * kDirectoryEntry;
        const std::string tag{static_cast<char>(file.U16(entry) >> 8),
                              static_cast<char>(file.U16(entry) & 0xFF),
                              static_cast<char>(file.U16(entry + 2) >> 8),
                              static_cast<char>(file.U16(entry + 2) & 0xFF)};
        const Table table{file.U32(entry + 8), file.U32(entry + 12)};
        if (table.offset > file.size() || table.length > file.size() - table.offset) {
            return Damaged("table '" + tag + "' runs past the end of the file");
        }
        tables.emplace(tag, table);
    }
    return tables;
}

Result<Table> Need(const std::map<std::string, Table, std::less<>>& tables, std::string_view tag,
                   std::size_t least) {
    const auto found = tables.find(tag);
    if (found == tables.end()) return Error{"no '" + std::string(tag) + "' table"};
    if (found->second.length < least) {
        return Damaged("table '" + std::string(tag) + "' is too short");
    }
    return found->second;
}

// The character map subtable the glyph reader picks, by its rules: Microsoft's full or basic
// Unicode map, else any Unicode platform map.
std::optional<std::size_t> PickedMap(const Bytes& file, const Table& cmap) {
    const std::size_t count = file.U16(cmap.offset + 2);
    std::optional<std::size_t> picked;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = cmap.offset + 4 + 8 * i;
        const std::uint32_t platform = file.U16(record);
        const std::uint32_t encoding = file.U16(record + 2);
        const bool microsoftUnicode = platform == 3 && (encoding == 1 || encoding == 10);
        if (microsoftUnicode || platform == 0) picked = file.U32(record + 4);
    }
    return picked;
}

Result<void> CheckCharacterMap(const Bytes& file, const Table& cmap) {
    const std::size_t count = file.U16(cmap.offset + 2);
    if (4 + 8 * count > cmap.length) return Damaged("the character map's list is cut off");
    const std::optional<std::size_t> picked = PickedMap(file, cmap);
    if (!picked) return Error{"no Unicode character map"};
    const std::size_t at = *picked;
    if (at + 8 > cmap.length) return Damaged("the Unicode character map lies outside its table");
    const std::uint32_t format = file.U16(cmap.offset + at);
    // The length of formats below 8 is 16 bits wide, from 8 on 32 bits after a reserved word.
    const std::size_t length =
        format < 8 ? file.U16(cmap.offset + at + 2) : file.U32(cmap.offset + at + 4);
    if (at + length > cmap.length) return Damaged("the Unicode character map is cut off");
    // The glyph reader stops the program on a map of any other format.
    if (format != 0 && format != 4 && format != 6 && format != 12 && format != 13) {
        return Error{"the Unicode character map's format " + std::to_string(format) +
                     " is not one text is read with"};
    }
    if (format == 0 && length < 6 + 256) {
        return Damaged("the Unicode character map's glyphs are cut off");
    }
    if (format == 6 &&
        (length < 10 || 10 + 2 * std::size_t{file.U16(cmap.offset + at + 8)} > length)) {
        return Damaged("the Unicode character map's glyphs are cut off");
    }
    if (format == 4 &&
        (length < 16 || 16 + 4 * std::size_t{file.U16(cmap.offset + at + 6)} > length)) {
        return Damaged("the Unicode character map's segments are cut off");
    }
    if ((format == 12 || format == 13) &&
        (length < 16 || 16 + 12 * std::size_t{file.U32(cmap.offset + at + 12)} > length)) {
        return Damaged("the Unicode character map's groups are cut off");
    }
    return {};
}

// A glyph's picture is as large as its box: an inverted box or one many ems across (what a damaged
// header says) asks for a picture of gigabytes.
Result<void> CheckGlyphBox(const Bytes& file, const Table& glyf, std::size_t offset,
                           std::size_t glyph, std::int32_t unitsPerEm) {
    const auto at = [&](std::size_t field) {
        return static_cast<std::int16_t>(file.U16(glyf.offset + offset + field));
    };
    const std::int32_t width = std::int32_t{at(6)} - at(2);
    const std::int32_t height = std::int32_t{at(8)} - at(4);
    if (width < 0 || height < 0)
        return Damaged("glyph " + std::to_string(glyph) + "'s box is inverted");
    if (width > kWidestGlyph * unitsPerEm || height > kWidestGlyph * unitsPerEm) {
        return Damaged("glyph " + std::to_string(glyph) + " is many ems across");
    }
    return {};
}

Result<void> CheckGlyphLocations(const Bytes& file, const Table& loca, const Table& glyf,
                                 std::size_t glyphs, bool longOffsets, std::int32_t unitsPerEm) {
    const std::size_t width = longOffsets ? 4 : 2;
    if ((glyphs + 1) * width > loca.length) return Damaged("the glyph locations are cut off");
    std::size_t previous = 0;
    for (std::size_t i = 0; i <= glyphs; ++i) {
        const std::size_t at = loca.offset + i * width;
        const std::size_t offset = longOffsets ? file.U32(at) : std::size_t{file.U16(at)} * 2;
        if (offset > glyf.length) {
            return Damaged("glyph " + std::to_string(i) + " lies past the end of its table");
        }
        if (i > 0 && offset != previous && offset - previous < kGlyphHeader) {
            return Damaged("glyph " + std::to_string(i - 1) + " is shorter than its header");
        }
        if (offset < previous) return Damaged("the glyph locations run backwards");
        if (i > 0 && offset != previous) {
            if (auto box = CheckGlyphBox(file, glyf, previous, i - 1, unitsPerEm); !box) return box;
        }
        previous = offset;
    }
    return {};
}

// Kerning pairs, when the font has the old kerning table the glyph reader reads them from.
Result<void> CheckKerning(const Bytes& file, const std::map<std::string, Table, std::less<>>& all) {
    const auto kern = all.find("kern");
    if (kern == all.end()) return {};
    const Table& table = kern->second;
    if (table.length < 18) return Damaged("table 'kern' is too short");
    const bool read = file.U16(table.offset + 2) >= 1 && file.U16(table.offset + 8) == 1;
    if (read && 18 + 6 * std::size_t{file.U16(table.offset + 10)} > table.length) {
        return Damaged("the kerning pairs are cut off");
    }
    return {};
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
    if (4 * metrics + 2 * (glyphs - metrics) > hmtx.value().length) {
        return Damaged("the glyph metrics are cut off");
    }
    if (auto checked = CheckCharacterMap(file, cmap.value()); !checked) return checked;
    if (auto checked = CheckKerning(file, all); !checked) return checked;
    return CheckGlyphLocations(file, loca.value(), glyf.value(), glyphs, locationFormat == 1,
                               unitsPerEm);
}

}  // namespace engine::ui
