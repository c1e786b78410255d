#include "engine/ui/truetype_character_map.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui::truetype {
namespace {

// Where the subtable the reader picks starts, by its rules: Microsoft's full or basic Unicode
// map, else any Unicode platform map; the last one listed wins.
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

Error NoSuchGlyph(std::uint64_t glyph) {
    return Damaged("the Unicode character map names glyph " + std::to_string(glyph) +
                   ", which the font does not have");
}

// A map of one glyph per character, from the entry at first on, entries wide bytes each.
Result<void> CheckGlyphList(const Bytes& file, std::size_t first, std::size_t count,
                            std::size_t width, std::size_t glyphs) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = first + i * width;
        const std::uint32_t glyph = width == 1 ? file.U8(at) : file.U16(at);
        if (glyph >= glyphs) return NoSuchGlyph(glyph);
    }
    return {};
}

// Whether the reader's search, stepping by the header's own search fields, ends inside the
// segments: it first looks rangeShift / 2 entries in, then halves searchRange / 2 as often as
// entrySelector says, stepping on from there or from the start. The furthest it gets is by
// taking every step from there, and it reads no entry beyond where it ends.
bool SearchStaysInside(const Bytes& file, std::size_t map, std::size_t segments) {
    std::size_t step = file.U16(map + 8) / 2;
    const std::size_t steps = file.U16(map + 10);
    std::size_t end = file.U16(map + 12) / 2;
    // The step is 0 within 16 halvings.
    for (std::size_t i = 0; i < steps && step > 0; ++i) {
        step /= 2;
        end += step;
    }
    return end < segments;
}

// Segments of characters: their search inside them, in order (so every character is met at most
// once here), and for a segment whose glyphs are listed, the list inside the table, since the
// reader reads it without a bound.
Result<void> CheckSegments(const Bytes& file, std::size_t map, std::size_t length,
                           std::size_t glyphs) {
    const std::size_t doubled = file.U16(map + 6);
    const std::size_t segments = doubled / 2;
    if (segments == 0 || doubled % 2 != 0) {
        return Damaged("the Unicode character map's segment count is damaged");
    }
    if (!SearchStaysInside(file, map, segments)) {
        return Damaged("the Unicode character map's search fields lead outside its segments");
    }
    const auto entry = [&](std::size_t array, std::size_t segment) {
        return map + array + 2 * segment;
    };
    const std::size_t ends = 14;
    const std::size_t starts = 16 + 2 * segments;
    const std::size_t deltas = 16 + 4 * segments;
    const std::size_t listOffsets = 16 + 6 * segments;
    std::optional<std::uint32_t> previousEnd;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        const std::uint32_t end = file.U16(entry(ends, segment));
        const std::uint32_t start = file.U16(entry(starts, segment));
        if (start > end || (previousEnd && start <= *previousEnd)) {
            return Damaged("the Unicode character map's segments are out of order");
        }
        previousEnd = end;
        const std::uint32_t listOffset = file.U16(entry(listOffsets, segment));
        if (listOffset == 0) {
            const std::uint32_t delta = file.U16(entry(deltas, segment));
            for (std::uint32_t code = start; code <= end; ++code) {
                const std::uint32_t glyph = (code + delta) & 0xFFFF;
                if (glyph >= glyphs) return NoSuchGlyph(glyph);
            }
            continue;
        }
        const std::size_t list = listOffsets + 2 * segment + listOffset;
        const std::size_t count = std::size_t{end} - start + 1;
        if (list + 2 * count > length) {
            return Damaged("the Unicode character map's glyph list lies outside its table");
        }
        if (auto listed = CheckGlyphList(file, map + list, count, 2, glyphs); !listed) {
            return listed;
        }
    }
    return {};
}

// Groups of characters, each on a run of glyphs (format 12) or all on one (format 13).
Result<void> CheckGroups(const Bytes& file, std::size_t map, std::uint32_t format,
                         std::size_t glyphs) {
    const std::size_t groups = file.U32(map + 12);
    for (std::size_t group = 0; group < groups; ++group) {
        const std::size_t at = map + 16 + 12 * group;
        const std::uint64_t first = file.U32(at);
        const std::uint64_t last = file.U32(at + 4);
        if (first > last) continue;  // never found
        const std::uint64_t glyph = file.U32(at + 8) + (format == 12 ? last - first : 0);
        if (glyph >= glyphs) return NoSuchGlyph(glyph);
    }
    return {};
}

}  // namespace

Result<void> CheckCharacterMap(const Bytes& file, const Table& cmap, std::size_t glyphs) {
    const std::size_t count = file.U16(cmap.offset + 2);
    if (!cmap.Holds(4, 8 * count)) return Damaged("the character map's list is cut off");
    const std::optional<std::size_t> picked = PickedMap(file, cmap);
    if (!picked) return Error{"no Unicode character map"};
    const std::size_t at = *picked;
    if (!cmap.Holds(at, 8)) return Damaged("the Unicode character map lies outside its table");
    const std::size_t map = cmap.offset + at;
    const std::uint32_t format = file.U16(map);
    // The length of formats below 8 is 16 bits wide, from 8 on 32 bits after a reserved word.
    const std::size_t length = format < 8 ? file.U16(map + 2) : file.U32(map + 4);
    if (!cmap.Holds(at, length)) return Damaged("the Unicode character map is cut off");
    switch (format) {
        case 0:
            if (length < 6 + 256) return Damaged("the Unicode character map's glyphs are cut off");
            // The reader looks characters up to the end the length gives, not only the 256.
            return CheckGlyphList(file, map + 6, length - 6, 1, glyphs);
        case 6: {
            const std::size_t entries = length < 10 ? 0 : file.U16(map + 8);
            if (length < 10 || 10 + 2 * entries > length) {
                return Damaged("the Unicode character map's glyphs are cut off");
            }
            return CheckGlyphList(file, map + 10, entries, 2, glyphs);
        }
        case 4:
            if (length < 16 || 16 + 4 * std::size_t{file.U16(map + 6)} > length) {
                return Damaged("the Unicode character map's segments are cut off");
            }
            return CheckSegments(file, map, length, glyphs);
        case 12:
        case 13:
            if (length < 16 || 16 + 12 * std::size_t{file.U32(map + 12)} > length) {
                return Damaged("the Unicode character map's groups are cut off");
            }
            return CheckGroups(file, map, format, glyphs);
        default:
            // The reader stops the program on a map of any other format.
            return Error{"the Unicode character map's format " + std::to_string(format) +
                         " is not one text is read with"};
    }
}

}  // namespace engine::ui::truetype
