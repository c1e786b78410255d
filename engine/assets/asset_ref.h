#pragma once

#include <compare>
#include <string>
#include <type_traits>

namespace engine::assets {

// A design-time reference to another asset by its id ("templates/barrel"), typed by what the
// asset must be. Written in asset files as {"id": "templates/barrel"}; an empty id is an unset
// reference. Loading checks that a set reference names an existing asset of type Asset.
template <class Asset>
struct AssetRef {
    using Target = Asset;

    std::string id;

    bool isSet() const { return !id.empty(); }
    auto operator<=>(const AssetRef&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
    }
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class Asset>
struct IsAssetRef<AssetRef<Asset>> : std::true_type {};

}  // namespace engine::assets
