#pragma once

#include "engine/platform/sdk_configuration.h"

namespace game {

// The SDK's start-up configuration for this game: the build's application key, every other
// value at the SDK's defaults. The app adds its data folder, remote configuration file and
// advert policy, then starts the SDK with engine::PublishingSdk::Start.
engine::SdkConfiguration MakeBrennikConfiguration();

}  // namespace game
