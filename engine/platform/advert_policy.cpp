/*
 * Converts advert policies to their text names and back; parsing compares against the naming
 * function, so each name is spelled once.
 */
#include "engine/platform/advert_policy.h"

#include <string>

namespace engine {

Result<AdvertPolicy> ParseAdvertPolicy(std::string_view text) {
    // A new enumerator has to join this list as well as the switch, or its name will not parse.
    for (AdvertPolicy policy :
         {AdvertPolicy::Watch, AdvertPolicy::Cancel, AdvertPolicy::Unavailable}) {
        if (text == AdvertPolicyName(policy)) return policy;
    }
    return Error{"unknown advert policy '" + std::string(text) +
                 "' (expected watch, cancel or unavailable)"};
}

std::string_view AdvertPolicyName(AdvertPolicy policy) {
    switch (policy) {
        case AdvertPolicy::Watch: return "watch";
        case AdvertPolicy::Cancel: return "cancel";
        case AdvertPolicy::Unavailable: return "unavailable";
    }
    return "?";
}

}  // namespace engine
