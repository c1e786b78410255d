#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"
#include "engine/json/nearest_name.h"
#include "engine/reflect/reflect.h"

// The reader keeps a record's field at its default when the text leaves the member out, so a
// member whose name is mistyped would be read as nothing at all. Authored files are held to
// their records' field lists: every member names a field, however deep.
namespace engine::json {

namespace detail {

template <class T>
struct IsFieldList : std::false_type {};
template <class Element, class Allocator>
struct IsFieldList<std::vector<Element, Allocator>> : std::true_type {};

template <class T>
Result<void> CheckMembers(const nlohmann::ordered_json& value, const std::string& path,
                          std::span<const std::string> alsoKnown);

template <reflect::Reflected Record>
Result<void> CheckRecordMembers(const nlohmann::ordered_json& value, const std::string& path,
                                std::span<const std::string> alsoKnown) {
    Record probe{};
    std::vector<std::string> names(alsoKnown.begin(), alsoKnown.end());
    Result<void> outcome;
    reflect::ForEachField(probe, [&]<class Field>(std::string_view name, Field&) {
        names.emplace_back(name);
        const auto member = value.find(std::string(name));
        if (outcome && member != value.end()) {
            const std::string at =
                path.empty() ? std::string(name) : path + "." + std::string(name);
            outcome = CheckMembers<Field>(*member, at, {});
        }
    });
    if (!outcome) return outcome;
    for (const auto& [key, member] : value.items()) {
        if (std::ranges::find(names, key) != names.end()) continue;
        std::string message = "unknown member '" + key + "'";
        if (!path.empty()) message += " in '" + path + "'";
        if (auto meant = NearestName(key, names)) message += " (did you mean '" + *meant + "'?)";
        return Error{std::move(message)};
    }
    return {};
}

template <class T>
Result<void> CheckMembers(const nlohmann::ordered_json& value, const std::string& path,
                          std::span<const std::string> alsoKnown) {
    // A value of the wrong kind is the reader's to report; only members are looked at here.
    if constexpr (IsFieldList<T>::value) {
        if (!value.is_array()) return {};
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto checked = CheckMembers<typename T::value_type>(
                value[i], path + "[" + std::to_string(i) + "]", {});
            if (!checked) return checked;
        }
        return {};
    } else if constexpr (reflect::Reflected<T>) {
        if (!value.is_object()) return {};
        return CheckRecordMembers<T>(value, path, alsoKnown);
    } else {
        return {};
    }
}

}  // namespace detail

// Fails on the first member of value, or of a record nested in it, that names no field of T:
// "unknown member 'amountRecieved' in 'rewards[2]' (did you mean 'amountReceived'?)", the
// nearest field name given when one is close. alsoKnown lists members value may hold at its own
// level beside T's fields (a file's "type").
template <reflect::Reflected T>
Result<void> RefuseUnknownMembers(const nlohmann::ordered_json& value, const std::string& path,
                                  std::span<const std::string> alsoKnown = {}) {
    return detail::CheckMembers<T>(value, path, alsoKnown);
}

}  // namespace engine::json
