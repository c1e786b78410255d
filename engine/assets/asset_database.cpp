/*
 * Finds, reads, checks and caches assets kept as JSON files under one root folder. A load turns
 * the id into a file, parses it, looks up the type named in the body and lets that type build the
 * asset, handing it the database so that it can resolve other assets. Only a successful load
 * enters the cache. Checking a reference needs just the type of the target, so it takes a shorter
 * path that does not build the asset. A type must be registered before a file that names it is
 * read. The maps are changed without a lock, so calls must not overlap between threads.
 */
#include "engine/assets/asset_database.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/scene_asset.h"
#include "engine/assets/template_asset.h"
#include "engine/assets/type_peek.h"
#include "engine/core/log.h"
#include "engine/json/json_value.h"

namespace engine::assets {
namespace {
constexpr std::string_view kExtension = ".json";
}

AssetDatabase::AssetDatabase(AssetDatabaseSettings settings) : settings_(std::move(settings)) {
    RegisterType(MakeTemplateAssetType());
    RegisterType(MakeSceneAssetType());
}

AssetDatabase::~AssetDatabase() = default;

// The extension is appended as text, so a dot in the id survives: "a/b.v2" becomes "a/b.v2.json".
std::filesystem::path AssetDatabase::FileOf(std::string_view id) const {
    return settings_.root / (std::string(id) + std::string(kExtension));
}

bool AssetDatabase::Exists(std::string_view id) const {
    std::error_code error;
    // The error_code overload makes a failed file query answer false instead of throwing.
    return !id.empty() && std::filesystem::is_regular_file(FileOf(id), error);
}

void AssetDatabase::RegisterType(std::unique_ptr<AssetType> type) {
    if (typesByName_.contains(type->name())) {
        Log::Error("Asset type '" + type->name() + "' is registered twice; the first stays");
        return;
    }
    // This map borrows the pointer while typesByName_ owns the type; types are not removed, so the
    // pointer stays good. If two names share one C++ type, emplace keeps the first for lookups by
    // type.
    typesByCpp_.emplace(type->cppType(), type.get());
    // The name is copied out first because the next line moves type away.
    std::string name = type->name();
    typesByName_.emplace(std::move(name), std::move(type));
}

const AssetType* AssetDatabase::FindType(std::string_view name) const {
    const auto found = typesByName_.find(name);
    return found == typesByName_.end() ? nullptr : found->second.get();
}

const AssetType* AssetDatabase::FindType(std::type_index cppType) const {
    const auto found = typesByCpp_.find(cppType);
    return found == typesByCpp_.end() ? nullptr : found->second;
}

Result<std::string> AssetDatabase::ReadText(std::string_view id) const {
    if (!Exists(id)) {
        return Error{FileName(id) + ": no such asset file"};
    }
    // Binary mode keeps the bytes as stored, with no line-end translation. An empty file gives
    // empty text, not an error.
    std::ifstream file(FileOf(id), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Result<nlohmann::ordered_json> AssetDatabase::ReadFile(std::string_view id) const {
    auto text = ReadText(id);
    if (!text) {
        return Error{text.error()};
    }
    auto parsed = json::ParseValue(text.value());
    if (!parsed) {
        return Error{FileName(id) + ": not JSON: " + parsed.error()};
    }
    return std::move(parsed.value());
}

// The messages here leave out the file, which this function does not know; callers put the file
// name in front.
Result<const AssetType*> AssetDatabase::TypeOfBody(const nlohmann::ordered_json& body) const {
    if (!body.is_object()) {
        return Error{"expected an object with a \"type\" member"};
    }
    const auto type = body.find("type");
    if (type == body.end()) {
        return Error{"member 'type': missing required field"};
    }
    if (!type->is_string()) {
        return Error{"member 'type': expected a string"};
    }
    const AssetType* found = FindType(type->get_ref<const std::string&>());
    if (found == nullptr) {
        return Error{"member 'type': unknown asset type '" + type->get<std::string>() + "'"};
    }
    return found;
}

// Tries the cheapest source first: the loaded assets, then types found earlier, then a peek at the
// text, then a full parse. Failures are not remembered, so a corrected file is read afresh on the
// next call. Nothing is built here, so two files that refer to each other can both be checked
// without endless recursion.
Result<const AssetType*> AssetDatabase::TypeOfFile(const std::string& id) {
    if (const auto loaded = loaded_.find(id); loaded != loaded_.end()) {
        return loaded->second.type;
    }
    if (const auto peeked = peekedTypes_.find(id); peeked != peekedTypes_.end()) {
        return peeked->second;
    }
    // Most files name a known type up front; any other case takes the full parse, whose
    // message says what is wrong.
    if (auto text = ReadText(id)) {
        if (const auto name = PeekTypeName(text.value())) {
            if (const AssetType* found = FindType(*name)) {
                peekedTypes_.emplace(id, found);
                return found;
            }
        }
    }
    auto body = ReadFile(id);
    if (!body) {
        return Error{body.error()};
    }
    auto type = TypeOfBody(body.value());
    if (!type) {
        return Error{FileName(id) + ": " + type.error()};
    }
    peekedTypes_.emplace(id, type.value());
    return type.value();
}

// A null expected accepts whatever type the file names.
Result<std::shared_ptr<const void>> AssetDatabase::LoadAs(std::string_view id,
                                                          const AssetType* expected) {
    // Reads expected's name, so it may be called only when expected is not null; both uses test
    // that first.
    const auto mismatch = [&](const AssetType& found) {
        return Error{FileName(id) + ": is a " + found.name() + ", expected a " + expected->name()};
    };
    if (const auto cached = loaded_.find(id); cached != loaded_.end()) {
        if (expected != nullptr && cached->second.type != expected) {
            return mismatch(*cached->second.type);
        }
        return cached->second.asset;
    }
    // Catches cycles. If a's Load asks for b and b's Load asks for a, the second request for a
    // finds it in loading_ and fails, where it would otherwise recurse without end.
    if (loading_.contains(id)) {
        return Error{FileName(id) + ": contains itself (it is still loading)"};
    }
    auto body = ReadFile(id);
    if (!body) {
        return Error{body.error()};
    }
    auto type = TypeOfBody(body.value());
    if (!type) {
        return Error{FileName(id) + ": " + type.error()};
    }
    if (expected != nullptr && type.value() != expected) {
        return mismatch(*type.value());
    }
    const std::string key(id);
    loading_.insert(key);
    auto asset = type.value()->Load(body.value(), *this);
    // Taken out before the result is checked, so that a failed load can be tried again and is not
    // mistaken for a cycle.
    loading_.erase(key);
    if (!asset) {
        return Error{FileName(id) + ": " + asset.error()};
    }
    // The cache takes its own share of the asset, and the caller gets another. While the caller
    // keeps it, the use count stays above 1 and ReleaseUnused passes the asset over.
    loaded_.emplace(key, Loaded{type.value(), asset.value()});
    return std::move(asset.value());
}

// The asset itself is not returned, but a successful check leaves it in the cache.
Result<void> AssetDatabase::Validate(std::string_view id) {
    auto loaded = LoadAs(id, nullptr);
    if (!loaded) {
        return Error{loaded.error()};
    }
    return {};
}

std::vector<Error> AssetDatabase::ValidateAll() {
    std::error_code error;
    if (!std::filesystem::is_directory(settings_.root, error)) {
        return {Error{settings_.root.string() + ": no such asset folder"}};
    }
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(settings_.root, error)) {
        if (entry.is_regular_file() && entry.path().extension() == kExtension) {
            // Turns a path back into an id: with root "assets", "assets/levels/level_01.json"
            // becomes "levels/level_01". generic_string writes forward slashes on all platforms,
            // so ids come out the same.
            std::filesystem::path relative = entry.path().lexically_relative(settings_.root);
            relative.replace_extension();
            ids.push_back(relative.generic_string());
        }
    }
    // Directory iteration has no set order, so sorting makes the list of errors repeatable.
    std::ranges::sort(ids);
    std::vector<Error> refused;
    for (const std::string& id : ids) {
        if (auto valid = Validate(id); !valid) refused.push_back(Error{valid.error()});
    }
    return refused;
}

Result<void> AssetDatabase::CheckReference(const std::string& path, const std::string& id,
                                           std::type_index type) {
    // An empty id is an unset reference and passes.
    if (id.empty()) {
        return {};
    }
    const AssetType* expected = FindType(type);
    if (expected == nullptr) {
        return Error{"member '" + path +
                     "': refers to a type that no asset type is registered for"};
    }
    // Tested before the type is asked for, so a missing file is reported as a dangling reference.
    // It also refuses an asset that is still cached but whose file has gone.
    if (!Exists(id)) {
        return Error{"member '" + path + "': no asset '" + id + "' (dangling reference)"};
    }
    auto found = TypeOfFile(id);
    if (!found) {
        return Error{"member '" + path + "': " + found.error()};
    }
    if (found.value() != expected) {
        return Error{"member '" + path + "': '" + id + "' is a " + found.value()->name() +
                     ", expected a " + expected->name()};
    }
    return {};
}

Result<void> CheckReference(AssetDatabase& database, const std::string& path, const std::string& id,
                            std::type_index type) {
    return database.CheckReference(path, id, type);
}

bool AssetDatabase::IsLoaded(std::string_view id) const {
    return loaded_.contains(id);
}

int AssetDatabase::ReleaseUnused() {
    // Releasing a template may leave the templates it placed unheld, so sweep until none goes.
    int released = 0;
    for (bool sweep = true; sweep;) {
        sweep = false;
        for (auto it = loaded_.begin(); it != loaded_.end();) {
            // A use count of 1 means the cache is the sole holder. Say cached "a" is held only by
            // cached "b": the first sweep meets "a" at 2 and keeps it, then erases "b". The second
            // finds "a" at 1 and erases it, the third finds nothing, and the result is 2.
            if (it->second.asset.use_count() == 1) {
                it = loaded_.erase(it);
                ++released;
                sweep = true;
            } else {
                ++it;
            }
        }
    }
    return released;
}

}  // namespace engine::assets
