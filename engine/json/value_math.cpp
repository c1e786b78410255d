/*
 * Reads and writes short runs of floats as JSON arrays, and rotations as arrays of three angles in
 * degrees that pass through the same number code.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/json/json.h"

namespace engine::json::detail {

// numbers must have room for most floats, and most may be no more than 4, the size of the buffer
// below; when fewer are read, the rest of numbers keeps its values.
Result<void> ReadNumbers(const nlohmann::ordered_json& value, float* numbers, std::size_t least,
                         std::size_t most, const std::string& path) {
    const std::string expected =
        least == most ? std::to_string(least) + " numbers"
                      : std::to_string(least) + " or " + std::to_string(most) + " numbers";
    if (!value.is_array() || value.size() < least || value.size() > most) {
        return Mismatch(path, "an array of " + expected, value);
    }
    // Filled first and copied at the end, so a bad element leaves numbers untouched.
    std::array<float, 4> read{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto number = ReadFloat(value[i], ElementPath(path, i));
        if (!number) return Error{number.error()};
        read[i] = number.value();
    }
    std::copy(read.begin(), read.begin() + static_cast<long>(value.size()), numbers);
    return {};
}

nlohmann::ordered_json WriteNumbers(const float* numbers, std::size_t count) {
    auto array = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < count; ++i) array.push_back(ShortestFloat(numbers[i]));
    return array;
}

Result<void> ReadRotation(const nlohmann::ordered_json& value, Quaternion& target,
                          const std::string& path) {
    Vector3 degrees(0.0f);
    if (auto read = ReadNumbers(value, &degrees[0], 3, 3, path); !read) return read;
    target = math::Euler(degrees);
    return {};
}

nlohmann::ordered_json WriteRotation(const Quaternion& rotation) {
    Vector3 degrees = math::EulerAngles(rotation);
    for (int i = 0; i < 3; ++i) {
        // Angles come back from a quaternion with float noise: 89.99999 is written as 90,
        // 359.99999 and -0 as 0.
        float angle = std::round(degrees[i] * 1e4f) / 1e4f;
        // Rounding can lift an angle just under 360 to 360 itself, which is the same turn as 0.
        if (angle >= 360.0f) angle -= 360.0f;
        // Adding +0 turns -0 into 0 and leaves other values as they are.
        degrees[i] = angle + 0.0f;
    }
    return WriteNumbers(&degrees[0], 3);
}

}  // namespace engine::json::detail
