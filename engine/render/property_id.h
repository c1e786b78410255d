#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::render {

// A shader property named once and compared by a hash of its name afterwards, so a component
// can keep `static const PropertyId kFade{"_LodFade"};` and pay for the string only once. The
// name stays beside the hash: two names never alias, and messages can say what was meant.
class PropertyId {
public:
    PropertyId(std::string_view name) : name_(name), hash_(Hash(name)) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& name() const { return name_; }
    std::uint64_t hash() const { return hash_; }

    bool operator==(const PropertyId& other) const {
        return hash_ == other.hash_ && name_ == other.name_;
    }

private:
    // FNV-1a: stable across platforms and runs, unlike std::hash.
    static constexpr std::uint64_t Hash(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        for (char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
        return hash;
    }

    std::string name_;
    std::uint64_t hash_;
};

}  // namespace engine::render
