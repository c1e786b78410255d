#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/math.h"

// Shared by the render asset loaders: their checks beyond field types read like the
// database's own ("member 'parts[1].shape': ...").
namespace engine::render::detail {

inline Error MemberError(const std::string& path, std::string_view problem) {
    return Error{"member '" + path + "': " + std::string(problem)};
}

inline std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Exactly count numbers, else an error naming what was expected.
inline Result<void> CheckNumbers(const std::vector<float>& numbers, std::size_t count,
                                 std::string_view form, const std::string& path) {
    if (numbers.size() == count) return {};
    return MemberError(path, "expected " + std::string(form) + ", got " +
                                 std::to_string(numbers.size()) + " numbers");
}

}  // namespace engine::render::detail
