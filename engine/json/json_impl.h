/*
 * Builds whole-text reading and writing from the steps on parsed values, handing each failure's
 * reason on unchanged.
 */
#pragma once

#include "engine/json/json_value.h"

namespace engine::json {

template <class T>
std::string ToJson(const T& value) {
    return WriteValue(ToValue(value));
}

template <class T>
Result<void> FromJsonOverwrite(std::string_view text, T& target) {
    auto parsed = ParseValue(text);
    if (!parsed) {
        return Error{parsed.error()};
    }
    return ReadInto(parsed.value(), target);
}

template <class T>
Result<T> FromJson(std::string_view text) {
    // Members absent from the text keep the defaults set here.
    T value{};
    auto read = FromJsonOverwrite(text, value);
    if (!read) {
        return Error{read.error()};
    }
    return value;
}

}  // namespace engine::json
