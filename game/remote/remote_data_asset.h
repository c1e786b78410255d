#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/result.h"
#include "engine/json/json.h"

namespace game {

// The design-time asset that holds the authored default of one balancing record. Its file is
// {"data": {...the record...}}; json holds the record's JSON text for designers to copy into
// the remote configuration.
template <class T>
struct RemoteDataAsset {
    T data;
    std::string json;

    const T& Data() const { return data; }
    void ToJson() { json = data.ToJson(); }

    template <class V>
    void Reflect(V& v) {
        v("data", data);
        v("json", json);
    }
};

template <class T>
engine::Result<RemoteDataAsset<T>> LoadRemoteDataAsset(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Error{"'" + file.string() + "' cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = engine::json::FromJson<RemoteDataAsset<T>>(text.str());
    if (!asset) return engine::Error{"'" + file.string() + "': " + asset.error()};
    asset.value().ToJson();
    return asset;
}

}  // namespace game
