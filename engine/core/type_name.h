#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine_type_name {
// Lives in a namespace of its own: the compiler drops from the printed name any namespace that
// the function itself is in.
template <class T>
std::string_view Pretty() {
    return __PRETTY_FUNCTION__;
}
}  // namespace engine_type_name

namespace engine {

// The full name of a type, namespaces joined by dots: "game.GameEventManager".
template <class T>
std::string TypeName() {
    const std::string_view pretty = engine_type_name::Pretty<T>();
    const auto start = pretty.find("T = ") + 4;
    const auto end = pretty.find_first_of(";]", start);
    std::string name(pretty.substr(start, end - start));
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

// The name of a type known only at run time, without its namespaces: for an object reached
// through its base, typeid(object) gives its own class, "WinScreen".
std::string ClassName(const std::type_info& type);

}  // namespace engine
