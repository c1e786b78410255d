#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_ref.h"
#include "engine/assets/asset_type.h"
#include "engine/assets/build_hooks.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/read_fields.h"
#include "engine/assets/record_asset_type.h"
#include "engine/core/result.h"
#include "engine/core/type_name.h"

namespace engine::assets {

struct AssetDatabaseSettings {
    std::filesystem::path root = "assets";
};

// The design-time assets: JSON files under the root folder, each naming its type, addressed by
// their path below the root without ".json" ("levels/level_01" is root/levels/level_01.json).
// Loaded assets are shared and cached until ReleaseUnused finds nothing else holding them.
//
// Every failure is one message that names the file, the member and the problem, for example
//   "assets/levels/level_01.json: member 'boss': no asset 'templates/bos' (dangling reference)"
// Templates ("Template") and scenes ("Scene") are known from the start; records register with
// RegisterType and components with components().Register.
class AssetDatabase {
public:
    explicit AssetDatabase(AssetDatabaseSettings settings = {});
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& root() const { return settings_.root; }
    std::filesystem::path FileOf(std::string_view id) const;
    bool Exists(std::string_view id) const;

    // A record asset type whose fields are the file's members. A name registers once.
    template <reflect::Reflected T>
    void RegisterType(std::string name, FieldRules rules = {}) {
        RegisterType(std::make_unique<RecordAssetType<T>>(std::move(name), std::move(rules)));
    }
    void RegisterType(std::unique_ptr<AssetType> type);
    const AssetType* FindType(std::string_view name) const;
    const AssetType* FindType(std::type_index cppType) const;

    ComponentRegistry& components() { return components_; }

    // Run on everything built from this database's templates and scenes (see build_hooks.h).
    void AddBuildHook(BuildHook hook) { buildHooks_.push_back(std::move(hook)); }
    const BuildHooks& buildHooks() const { return buildHooks_; }

    template <class T>
    Result<std::shared_ptr<const T>> Load(std::string_view id) {
        const AssetType* type = FindType(typeid(T));
        if (type == nullptr) {
            return Error{FileName(id) + ": no asset type is registered for " + TypeName<T>()};
        }
        auto loaded = LoadAs(id, type);
        if (!loaded) {
            return Error{loaded.error()};
        }
        return std::static_pointer_cast<const T>(loaded.value());
    }
    template <class T>
    Result<std::shared_ptr<const T>> Load(const AssetRef<T>& reference) {
        return Load<T>(reference.id);
    }
    // Loads whatever type the file names.
    Result<void> Validate(std::string_view id);
    // Loads every asset file under the root, in path order; what each bad one is refused with,
    // in that order, none when every file is sound.
    std::vector<Error> ValidateAll();

    // Whether a set reference at path names an existing asset of the given type.
    Result<void> CheckReference(const std::string& path, const std::string& id,
                                std::type_index type);

    bool IsLoaded(std::string_view id) const;
    // Forgets the loaded assets that nothing outside the database holds; returns how many.
    int ReleaseUnused();

private:
    struct Loaded {
        const AssetType* type;
        std::shared_ptr<const void> asset;
    };

    Result<std::shared_ptr<const void>> LoadAs(std::string_view id, const AssetType* expected);
    Result<std::string> ReadText(std::string_view id) const;
    Result<nlohmann::ordered_json> ReadFile(std::string_view id) const;
    Result<const AssetType*> TypeOfBody(const nlohmann::ordered_json& body) const;
    Result<const AssetType*> TypeOfFile(const std::string& id);
    std::string FileName(std::string_view id) const { return FileOf(id).string(); }

    AssetDatabaseSettings settings_;
    ComponentRegistry components_;
    BuildHooks buildHooks_;
    std::map<std::string, std::unique_ptr<AssetType>, std::less<>> typesByName_;
    std::unordered_map<std::type_index, const AssetType*> typesByCpp_;
    std::map<std::string, Loaded, std::less<>> loaded_;
    std::map<std::string, const AssetType*, std::less<>> peekedTypes_;
    std::set<std::string, std::less<>> loading_;
};

}  // namespace engine::assets
