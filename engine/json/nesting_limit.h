#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine::json {

// The deepest nesting of arrays and objects a text the game reads may have. Ours nest a few
// levels; the limit keeps code that walks a document by recursion (writing it out, reading it
// into records) far from the end of the stack, whatever a remote or stored text holds.
inline constexpr int kMaxNesting = 128;

// The byte offset of the bracket that opens level kMaxNesting + 1, when text nests that deep.
// Brackets inside strings do not count.
std::optional<std::size_t> FirstTooDeep(std::string_view text);

}  // namespace engine::json
