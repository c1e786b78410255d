#pragma once

#include <string>
#include <string_view>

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

// A written part's placement: moved, turned by Euler degrees, then scaled.
inline Matrix4 Placement(const Vector3& position, const Vector3& rotation, const Vector3& scale) {
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(math::Euler(rotation)) *
           glm::scale(Matrix4(1.0f), scale);
}

}  // namespace engine::render::detail
