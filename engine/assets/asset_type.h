#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"

namespace engine::assets {

class AssetDatabase;

// One kind of asset file, named by the file's "type" member, and the C++ type it loads into.
class AssetType {
public:
    AssetType(std::string name, std::type_index cppType)
        : name_(std::move(name)), cppType_(cppType) {}
    virtual ~AssetType() = default;
    AssetType(const AssetType&) = delete;
    AssetType& operator=(const AssetType&) = delete;

    const std::string& name() const { return name_; }
    std::type_index cppType() const { return cppType_; }

    // Builds the asset from the whole file body. A failure names the member ("member 'a.b':
    // ..."); the database adds the file.
    virtual Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                                     AssetDatabase& database) const = 0;

private:
    std::string name_;
    std::type_index cppType_;
};

}  // namespace engine::assets
