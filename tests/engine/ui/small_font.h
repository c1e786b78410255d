#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/truetype_check.h"

namespace engine::ui {

using FontBytes = std::vector<unsigned char>;

inline void Put16(FontBytes& bytes, std::int32_t value) {
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
}

inline void Put32(FontBytes& bytes, std::uint32_t value) {
    Put16(bytes, static_cast<std::int32_t>(value >> 16));
    Put16(bytes, static_cast<std::int32_t>(value & 0xFFFF));
}

inline FontBytes Words(std::initializer_list<std::int32_t> words) {
    FontBytes bytes;
    for (std::int32_t word : words) Put16(bytes, word);
    return bytes;
}

inline void Append(FontBytes& bytes, const FontBytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// A simple glyph: its header (contours and a box 600 by 700 units), contour ends, instructions,
// flags and coordinates as given.
inline FontBytes SimpleGlyph(std::initializer_list<std::int32_t> ends, const FontBytes& flags,
                             const FontBytes& coordinates, std::int32_t instructions = 0) {
    FontBytes glyph = Words({static_cast<std::int32_t>(ends.size()), 0, 0, 600, 700});
    Append(glyph, Words(ends));
    Put16(glyph, instructions);
    glyph.insert(glyph.end(), static_cast<std::size_t>(instructions), 0);
    Append(glyph, flags);
    Append(glyph, coordinates);
    return glyph;
}

// A triangle, three points on the curve, every coordinate a word.
inline FontBytes Triangle() {
    return SimpleGlyph({2}, {1, 1, 1}, Words({0, 300, 300, 0, 700, -700}));
}

struct GlyphPart {
    std::int32_t glyph = 1;
    std::int32_t flags = 0x0003;  // offsets, as words
    FontBytes placement = Words({0, 0});
};

inline FontBytes CompositeGlyph(const std::vector<GlyphPart>& parts) {
    FontBytes glyph = Words({-1, 0, 0, 600, 700});
    std::size_t left = parts.size();
    for (const GlyphPart& part : parts) {
        Put16(glyph, --left > 0 ? part.flags | 0x0020 : part.flags);
        Put16(glyph, part.glyph);
        Append(glyph, part.placement);
    }
    return glyph;
}

// A font built in memory table by table: glyph 0 has no outline, the given glyphs follow it and
// the characters from 'A' on name them in turn.
class SmallFont {
public:
    explicit SmallFont(const std::vector<FontBytes>& glyphs) {
        const auto count = static_cast<std::int32_t>(glyphs.size() + 1);
        FontBytes& head = tables["head"];
        Put32(head, 0x00010000);
        head.resize(12, 0);
        Put32(head, 0x5F0F3CF5);
        Put16(head, 0);
        Put16(head, 1000);  // units per em
        head.resize(50, 0);
        Append(head, Words({1, 0}));  // long glyph locations
        FontBytes& hhea = tables["hhea"];
        Append(hhea, Words({1, 0, 800, -200, 0}));
        hhea.resize(34, 0);
        Put16(hhea, count);
        tables["maxp"] = Words({0, 0x5000, count});
        FontBytes& hmtx = tables["hmtx"];
        for (std::int32_t i = 0; i < count; ++i) Append(hmtx, Words({600, 0}));
        FontBytes& loca = tables["loca"];
        FontBytes& glyf = tables["glyf"];
        Put32(loca, 0);
        Put32(loca, 0);  // glyph 0 ends where it starts
        for (const FontBytes& glyph : glyphs) {
            Append(glyf, glyph);
            Put32(loca, static_cast<std::uint32_t>(glyf.size()));
        }
        // Two segments: 'A' on to the glyphs, and the closing one every map ends with.
        tables["cmap"] =
            Words({0,      1, 3,   1,      0,       12, 4, 32, 0, 4, 4, 1, 0, 'A' + count - 2,
                   0xFFFF, 0, 'A', 0xFFFF, 1 - 'A', 1,  0, 0});
    }

    std::map<std::string, FontBytes> tables;

    FontBytes File() const {
        FontBytes file;
        Put32(file, 0x00010000);
        Append(file, Words({static_cast<std::int32_t>(tables.size()), 0, 0, 0}));
        std::size_t offset = file.size() + 16 * tables.size();
        for (const auto& [tag, table] : tables) {
            file.insert(file.end(), tag.begin(), tag.end());
            Put32(file, 0);
            Put32(file, static_cast<std::uint32_t>(offset));
            Put32(file, static_cast<std::uint32_t>(table.size()));
            offset += (table.size() + 3) / 4 * 4;
        }
        for (const auto& entry : tables) {
            Append(file, entry.second);
            file.resize((file.size() + 3) / 4 * 4, 0);
        }
        return file;
    }
};

// The check refuses the font saying reason, and the loader refuses it the same way instead of
// reading past its end.
inline void ExpectRefused(const FontBytes& bytes, const std::string& reason) {
    const Result<void> checked = CheckTrueType(bytes);
    ASSERT_FALSE(checked) << "accepted";
    EXPECT_NE(checked.error().find(reason), std::string::npos) << checked.error();
    const auto font = Font::FromBytes(bytes);
    ASSERT_FALSE(font);
    EXPECT_EQ(font.error(), checked.error());
}

}  // namespace engine::ui
