#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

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

// A part's placement from position, rotation (Euler degrees) and scale, three numbers each.
inline Result<Matrix4> ReadPlacement(const std::vector<float>& position,
                                     const std::vector<float>& rotation,
                                     const std::vector<float>& scale, const std::string& path) {
    for (const auto& [numbers, name] :
         {std::pair{&position, "position"}, std::pair{&rotation, "rotation"},
          std::pair{&scale, "scale"}}) {
        auto checked = CheckNumbers(*numbers, 3, "three numbers [x, y, z]", Member(path, name));
        if (!checked) return Error{checked.error()};
    }
    const auto vector = [](const std::vector<float>& n) { return Vector3{n[0], n[1], n[2]}; };
    return glm::translate(Matrix4(1.0f), vector(position)) *
           glm::mat4_cast(math::Euler(vector(rotation))) * glm::scale(Matrix4(1.0f), vector(scale));
}

}  // namespace engine::render::detail
