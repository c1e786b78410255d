/*
 * Returns the version text that ENGINE_APP_VERSION holds at compile time.
 */
#include "engine/platform/app_version.h"

namespace engine {

std::string_view AppVersion() {
    return ENGINE_APP_VERSION;
}

}  // namespace engine
