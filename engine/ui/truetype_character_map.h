#pragma once

#include <cstddef>

#include "engine/core/result.h"
#include "engine/ui/truetype_bytes.h"

namespace engine::ui::truetype {

// The character map subtable the glyph reader picks, whole and of a format it reads, its search
// within its entries and every glyph it maps to one the font has (metrics are read by glyph
// without a bound).
Result<void> CheckCharacterMap(const Bytes& file, const Table& cmap, std::size_t glyphs);

}  // namespace engine::ui::truetype
