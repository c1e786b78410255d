/*
 * Holds the component types by name, so that a type string read from a file leads to the
 * ComponentType that makes and reads that component.
 */
#include "engine/assets/component_registry.h"

#include "engine/core/log.h"

namespace engine::assets {

void ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    if (types_.contains(type->name())) {
        Log::Error("Component type '" + type->name() + "' is registered twice; the first stays");
        return;
    }
    // Copied first, so the key does not depend on a pointer that is being moved away.
    std::string name = type->name();
    types_.emplace(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second.get();
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(types_.size());
    for (const auto& [name, type] : types_) names.push_back(name);
    return names;
}

}  // namespace engine::assets
