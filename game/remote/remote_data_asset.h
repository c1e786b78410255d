#pragma once

#include <string>

namespace game {

// The design-time asset that holds the authored default of one balancing record. Its file is
// {"type": "...Setup", "data": {...the record...}}; json holds the record's JSON text for designers
// to copy into the remote configuration.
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

}  // namespace game
