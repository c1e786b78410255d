/*
 * Adapts a reflected record to the asset type interface: Load makes a record, has ReadFields fill
 * and check it against the registered rules, and hands it out with its type erased.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/assets/asset_type.h"
#include "engine/assets/read_fields.h"

namespace engine::assets {

// An asset that is one reflected record: its fields are the members of the file.
template <reflect::Reflected T>
class RecordAssetType final : public AssetType {
public:
    RecordAssetType(std::string name, FieldRules rules)
        : AssetType(std::move(name), typeid(T)), rules_(std::move(rules)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             AssetDatabase& database) const override {
        // Value-initialised first, so members the file leaves out keep their defaults.
        auto record = std::make_shared<T>();
        if (auto read = ReadFields(body, *record, rules_, database); !read) {
            return Error{read.error()};
        }
        // The erased pointer still destroys the record as a T.
        return std::shared_ptr<const void>(std::move(record));
    }

private:
    FieldRules rules_;
};

}  // namespace engine::assets
