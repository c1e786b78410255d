#pragma once

#include "engine/core/result.h"
#include "engine/ui/truetype_bytes.h"

namespace engine::ui::truetype {

// What the glyph reader reads kerning from, inside its table: the pairs of the old kerning
// table, and of the glyph positioning table the pair lookups, their coverage, pair sets, class
// definitions and class records, for any pair of glyphs.
Result<void> CheckKerning(const Bytes& file, const Tables& tables);

}  // namespace engine::ui::truetype
