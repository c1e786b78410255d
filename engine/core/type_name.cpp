#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments hold "::" of their own; the class's namespaces end before them.
    const std::size_t end = full.find('<');
    const std::size_t separator = full.rfind("::", end == std::string::npos ? end : end - 1);
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

}  // namespace engine
