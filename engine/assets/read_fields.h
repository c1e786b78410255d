#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_ref.h"
#include "engine/assets/field_walk.h"
#include "engine/core/result.h"
#include "engine/json/json_value.h"
#include "engine/json/known_members.h"
#include "engine/reflect/reflect.h"

namespace engine::assets {

class AssetDatabase;

// What a registration adds to a type's field list: members an asset file must not leave out.
// Every other member is optional and keeps the field's default when absent.
struct FieldRules {
    std::vector<std::string> required;
    // Members the object may hold beside the fields, read by someone else.
    std::vector<std::string> otherMembers = {};
};

// Checks that a set reference names an existing asset of the given type (defined with the
// database, which knows the files).
Result<void> CheckReference(AssetDatabase& database, const std::string& path, const std::string& id,
                            std::type_index type);

// Reads a record's design-time fields from a JSON object: required members present, every
// member naming a field (at a file's top, "type" names the asset type), every member of the
// right kind, every set AssetRef naming an existing asset of its type. A failure reads
// "member '<path>': <reason>", the path starting with the given prefix, or names the unknown
// member and the field it may have meant.
template <reflect::Reflected T>
Result<void> ReadFields(const nlohmann::ordered_json& body, T& target, const FieldRules& rules,
                        AssetDatabase& database, const std::string& path = {}) {
    if (!body.is_object()) {
        return json::ReadInto(body, target, path);  // reports what the body is instead
    }
    for (const std::string& name : rules.required) {
        if (!body.contains(name)) {
            const std::string member = path.empty() ? name : path + "." + name;
            return Error{"member '" + member + "': missing required field"};
        }
    }
    std::vector<std::string> others = rules.otherMembers;
    if (path.empty()) others.emplace_back("type");
    if (auto known = json::RefuseUnknownMembers<T>(body, path, others); !known) {
        return known;
    }
    if (auto read = json::ReadInto(body, target, path); !read) {
        return read;
    }
    Result<void> outcome;
    WalkFields<IsAssetRef>(target, path, [&](const std::string& at, const auto& reference) {
        if (!outcome) {
            return;
        }
        using Target = typename std::remove_cvref_t<decltype(reference)>::Target;
        outcome = CheckReference(database, at, reference.id, typeid(Target));
    });
    return outcome;
}

}  // namespace engine::assets
