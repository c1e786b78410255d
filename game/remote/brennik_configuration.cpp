/*
 * Builds a default SDK configuration and sets only its application key, from a build macro.
 */
#include "game/remote/brennik_configuration.h"

namespace game {

engine::SdkConfiguration MakeBrennikConfiguration() {
    engine::SdkConfiguration configuration;
    configuration.applicationKey = GAME_PUBLISHING_APP_KEY;
    return configuration;
}

}  // namespace game
