#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/reflect/reflect.h"

namespace engine::assets {

// Assigns every reflected field of from to the same field of to, in declaration order. Only
// the listed fields are copied, so a component's run-time state never travels with it.
template <reflect::Reflected T>
void CopyFields(const T& from, T& to) {
    std::vector<void*> targets;
    reflect::ForEachField(to, [&](std::string_view, auto& field) { targets.push_back(&field); });
    std::size_t next = 0;
    reflect::ForEachField(from, [&]<class Field>(std::string_view, const Field& field) {
        *static_cast<Field*>(targets[next++]) = field;
    });
}

}  // namespace engine::assets
