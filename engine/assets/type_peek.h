#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

// The string an asset file's top-level "type" member holds, read without building the
// document: the parse stops at that member, so telling a file's type costs a few bytes of a
// file that may hold thousands of mesh parts. Nothing when the text breaks off, nests wrongly
// or holds anything but a string there before the member is found; the full parse then says why.
std::optional<std::string> PeekTypeName(std::string_view text);

}  // namespace engine::assets
