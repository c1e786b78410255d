#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/assets/asset_type.h"
#include "engine/assets/read_fields.h"

namespace game {

// An asset that is a reflected record holding references to other assets, which it loads and
// checks once its own fields are read: T::Link(database) resolves the references (and refuses
// content it cannot work with), so a loaded asset is whole and can be walked without the
// database.
template <class T>
class LinkedRecordAssetType final : public engine::assets::AssetType {
public:
    LinkedRecordAssetType(std::string name, engine::assets::FieldRules rules)
        : AssetType(std::move(name), typeid(T)), _rules(std::move(rules)) {}

    engine::Result<std::shared_ptr<const void>> Load(
        const nlohmann::ordered_json& body,
        engine::assets::AssetDatabase& database) const override {
        auto record = std::make_shared<T>();
        if (auto read = engine::assets::ReadFields(body, *record, _rules, database); !read) {
            return engine::Error{read.error()};
        }
        if (auto linked = record->Link(database); !linked) {
            return engine::Error{linked.error()};
        }
        return std::shared_ptr<const void>(std::move(record));
    }

private:
    engine::assets::FieldRules _rules;
};

// Loads every reference of a list in order; a failure names the list member.
template <class Asset>
engine::Result<std::vector<std::shared_ptr<const Asset>>> LoadAll(
    engine::assets::AssetDatabase& database,
    const std::vector<engine::assets::AssetRef<Asset>>& references, const std::string& member) {
    std::vector<std::shared_ptr<const Asset>> loaded;
    loaded.reserve(references.size());
    for (std::size_t i = 0; i < references.size(); ++i) {
        const std::string at = member + "[" + std::to_string(i) + "]";
        if (!references[i].isSet()) {
            return engine::Error{"member '" + at + "': the reference is unset"};
        }
        auto asset = database.Load(references[i]);
        if (!asset) return engine::Error{"member '" + at + "': " + asset.error()};
        loaded.push_back(std::move(asset).value());
    }
    if (loaded.empty()) return engine::Error{"member '" + member + "': the list is empty"};
    return loaded;
}

}  // namespace game
