#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/copy_fields.h"
#include "engine/assets/link.h"
#include "engine/assets/read_fields.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/result.h"

namespace engine::assets {

class AssetDatabase;

// Answers whether a link's path names an object in the file being loaded and, when the link
// needs a component, whether that object holds one the link accepts.
using LinkTargetCheck =
    std::function<Result<void>(const std::string& fieldPath, const std::string& linkPath,
                               bool needsComponent, bool (*accepts)(const Component&))>;
// Finds the new object a link's path names in the objects just built (null when none).
using LinkTargetFinder = std::function<GameObject*(const std::string& linkPath)>;

// A component type that asset files can name: how to make one, read its design-time fields
// into a prototype, copy a prototype onto a new object, and check and bind its links.
class ComponentType {
public:
    explicit ComponentType(std::string name) : name_(std::move(name)) {}
    virtual ~ComponentType() = default;
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const std::string& name() const { return name_; }

    virtual std::unique_ptr<Component> MakePrototype() const = 0;
    virtual Result<void> Read(const nlohmann::ordered_json& fields, Component& prototype,
                              const std::string& path, AssetDatabase& database) const = 0;
    // Adds a component of this type to object carrying the prototype's fields.
    virtual Component& AddCopy(const Component& prototype, GameObject& object) const = 0;
    virtual Result<void> CheckLinks(const Component& prototype, const std::string& path,
                                    const LinkTargetCheck& check) const = 0;
    virtual void BindLinks(Component& instance, const LinkTargetFinder& find) const = 0;

private:
    std::string name_;
};

template <class T>
class ComponentTypeOf final : public ComponentType {
public:
    ComponentTypeOf(std::string name, FieldRules rules)
        : ComponentType(std::move(name)), rules_(std::move(rules)) {}

    std::unique_ptr<Component> MakePrototype() const override { return std::make_unique<T>(); }

    Result<void> Read(const nlohmann::ordered_json& fields, Component& prototype,
                      const std::string& path, AssetDatabase& database) const override {
        if constexpr (reflect::Reflected<T>) {
            return ReadFields(fields, static_cast<T&>(prototype), rules_, database, path);
        } else {
            if (!fields.empty()) {
                return Error{"member '" + path + "': " + name() + " has no design-time fields"};
            }
            return {};
        }
    }

    Component& AddCopy(const Component& prototype, GameObject& object) const override {
        T& added = object.AddComponent<T>();
        if constexpr (reflect::Reflected<T>) {
            CopyFields(static_cast<const T&>(prototype), added);
        }
        return added;
    }

    Result<void> CheckLinks(const Component& prototype, const std::string& path,
                            const LinkTargetCheck& check) const override {
        Result<void> outcome;
        if constexpr (reflect::Reflected<T>) {
            WalkFields<IsLink>(static_cast<const T&>(prototype), path,
                               [&](const std::string& at, const auto& link) {
                                   using L = std::remove_cvref_t<decltype(link)>;
                                   if (outcome && link.isSet()) {
                                       outcome =
                                           check(at, link.path, L::kNeedsComponent, &L::Accepts);
                                   }
                               });
        }
        return outcome;
    }

    void BindLinks(Component& instance, const LinkTargetFinder& find) const override {
        if constexpr (reflect::Reflected<T>) {
            WalkFields<IsLink>(static_cast<T&>(instance), std::string(),
                               [&](const std::string&, auto& link) {
                                   if (!link.isSet()) {
                                       return;
                                   }
                                   if (GameObject* target = find(link.path)) {
                                       link.Bind(*target);
                                   }
                               });
        }
    }

private:
    FieldRules rules_;
};

}  // namespace engine::assets
