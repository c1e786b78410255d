/*
 * Finds the fields of chosen types inside a reflected record, choosing what to do with each field
 * at compile time. WalkRecord lists the fields and extends the path; WalkField visits a field,
 * steps through a vector or goes back to WalkRecord for a nested record.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/reflect.h"

namespace engine::assets {

namespace detail {
template <class T>
inline constexpr bool kIsVector = false;
template <class Element, class Allocator>
inline constexpr bool kIsVector<std::vector<Element, Allocator>> = true;

template <template <class> class Matches, class Field, class Visit>
void WalkField(Field& field, const std::string& path, Visit& visit);

template <template <class> class Matches, class Record, class Visit>
void WalkRecord(Record& record, const std::string& path, Visit& visit) {
    reflect::ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        // The empty path is the top level, where a field is called "target" rather than ".target".
        const std::string member =
            path.empty() ? std::string(name) : path + "." + std::string(name);
        WalkField<Matches>(field, member, visit);
    });
}

template <template <class> class Matches, class Field, class Visit>
void WalkField(Field& field, const std::string& path, Visit& visit) {
    using Bare = std::remove_const_t<Field>;
    // Matching comes first and ends the descent: a Link is itself reflected, and would otherwise
    // be opened down to its path string. A field that fits none of the three branches is skipped.
    if constexpr (Matches<Bare>::value) {
        visit(path, field);
    } else if constexpr (kIsVector<Bare>) {
        for (std::size_t i = 0; i < field.size(); ++i) {
            WalkField<Matches>(field[i], path + "[" + std::to_string(i) + "]", visit);
        }
    } else if constexpr (reflect::Reflected<Bare>) {
        WalkRecord<Matches>(field, path, visit);
    }
}
}  // namespace detail

// Calls visit(path, field) for every field of record, however deep in nested records and
// vectors, whose type satisfies Matches<FieldType>::value. Paths read like "spawns[2].template".
template <template <class> class Matches, class Record, class Visit>
void WalkFields(Record& record, const std::string& path, Visit&& visit) {
    detail::WalkRecord<Matches>(record, path, visit);
}

}  // namespace engine::assets
