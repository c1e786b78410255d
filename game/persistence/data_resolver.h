#pragma once

#include <string>
#include <string_view>

namespace game {

// An upgrade hook for a stored text written by an older layout: given the text of a key, it may
// hand back a replacement that the current layout reads.
class IDataResolver {
public:
    virtual ~IDataResolver() = default;
    // True with resolvedData set to use the replacement; false to keep data as it is.
    virtual bool Resolve(std::string_view data, std::string& resolvedData) = 0;
};

}  // namespace game
