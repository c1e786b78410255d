#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/result.h"
#include "engine/ui/truetype_bytes.h"

namespace engine::ui::truetype {

struct GlyphTables {
    Table loca;
    Table glyf;
    std::size_t glyphs = 0;
    bool longOffsets = false;
    std::int32_t unitsPerEm = 0;
};

// Every glyph as the glyph reader walks it: its location, its box, and its outline — contour
// ends, instructions, flags and coordinates inside the glyph's own bytes, and a composite's
// parts glyphs of the font, neither made of themselves nor nested deeper, larger or further out
// than the reader's numbers hold.
Result<void> CheckGlyphOutlines(const Bytes& file, const GlyphTables& tables);

}  // namespace engine::ui::truetype
