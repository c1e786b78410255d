#pragma once

#include <span>

#include "engine/core/result.h"

namespace engine::ui {

// Whether a font file's tables are whole: the directory, every table inside the file, and the
// tables text drawing reads (character map, metrics, glyph locations) inside their own tables.
// The glyph reader trusts its file, so a file cut short or overwritten is refused here first,
// with what is wrong, rather than read past its end.
Result<void> CheckTrueType(std::span<const unsigned char> bytes);

}  // namespace engine::ui
