#pragma once

#include <string>

#include "engine/json/json.h"

namespace game {

// Base of every remotely tunable balancing record. Record lists its fields through Reflect;
// the JSON is the one the remote game configuration carries for it.
template <class Record>
struct RemoteData {
    std::string ToJson() const { return engine::json::ToJson(static_cast<const Record&>(*this)); }
};

}  // namespace game
