#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"

// What the parts of the TrueType check share: the file's big-endian numbers and its tables.
namespace engine::ui::truetype {

// Where a table lies in the file; the directory check has put it inside the file.
struct Table {
    std::size_t offset = 0;
    std::size_t length = 0;

    // Whether count bytes from at (relative to the table) lie inside it.
    bool Holds(std::size_t at, std::size_t count) const {
        return at <= length && count <= length - at;
    }
};

using Tables = std::map<std::string, Table, std::less<>>;

class Bytes {
public:
    explicit Bytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    // Callers have checked that the bytes are there.
    std::uint32_t U8(std::size_t at) const { return bytes_[at]; }
    std::uint32_t U16(std::size_t at) const {
        return (std::uint32_t{bytes_[at]} << 8) | bytes_[at + 1];
    }
    std::int32_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return (U16(at) << 16) | U16(at + 2); }

private:
    std::span<const unsigned char> bytes_;
};

inline Error Damaged(std::string_view what) {
    return Error{"damaged or cut short: " + std::string(what)};
}

}  // namespace engine::ui::truetype
