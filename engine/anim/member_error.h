#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/math.h"

// Shared by the anim asset loaders: their checks beyond field types read like the database's
// own ("member 'tracks[2].bone': ...").
namespace engine::anim::detail {

inline Error MemberError(const std::string& path, std::string_view problem) {
    return Error{"member '" + path + "': " + std::string(problem)};
}

inline std::string Member(const std::string& path, std::string_view name) {
    return path + "." + std::string(name);
}

inline std::string Element(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

// Three numbers [x, y, z]: a position, or Euler angles in degrees.
inline Result<Vector3> ReadVector3(const std::vector<float>& numbers, const std::string& path) {
    if (numbers.size() != 3) {
        return MemberError(
            path, "expected three numbers [x, y, z], got " + std::to_string(numbers.size()));
    }
    return Vector3(numbers[0], numbers[1], numbers[2]);
}

}  // namespace engine::anim::detail
