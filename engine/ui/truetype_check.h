#pragma once

#include <span>

#include "engine/core/result.h"

namespace engine::ui {

// Whether a font file's tables are whole: the directory, every table inside the file, and
// everything text drawing reads (character map, metrics, every glyph's outline, kerning) inside
// its own table, as the glyph reader walks it. The reader trusts its file, so a file cut short,
// overwritten or crafted is refused here first, with what is wrong, rather than read past its
// end or followed without end.
Result<void> CheckTrueType(std::span<const unsigned char> bytes);

}  // namespace engine::ui
