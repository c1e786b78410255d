#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/component_type.h"

namespace engine::assets {

// The component types that templates and scenes may name, by the name the files use.
class ComponentRegistry {
public:
    // Fields listed in rules.required must appear in every file that adds the component.
    // A name registers once: loaded templates point at their types, so a second registration
    // is refused with an error in the log.
    template <class T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    void Register(std::string name, FieldRules rules = {}) {
        Add(std::make_unique<ComponentTypeOf<T>>(std::move(name), std::move(rules)));
    }

    const ComponentType* Find(std::string_view name) const;
    // Every registered name, in name order.
    std::vector<std::string> Names() const;

private:
    void Add(std::unique_ptr<ComponentType> type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

}  // namespace engine::assets
