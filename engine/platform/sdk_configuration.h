#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/advert_policy.h"

namespace engine {

// What the publishing service starts with. Times are real seconds of the world.
struct SdkConfiguration {
    // Identifies the application to the service; a build setting. Never logged or written.
    std::string applicationKey;
    // analytics.jsonl is appended in this folder; empty keeps no record.
    std::filesystem::path dataFolder;
    // A JSON object of remote game configuration values; empty: none, the defaults apply.
    std::filesystem::path remoteConfigFile;
    double initializationDelay = 0.5;
    // An advert becomes available this long after start-up, and again after each showing.
    double advertLoadTime = 1.0;
    // How long an advert plays before it can count as watched.
    double advertDuration = 2.0;
    AdvertPolicy advertPolicy = AdvertPolicy::Watch;
    // In the window a person closes the advert; headless runs let the policy answer.
    bool advertsWaitForClose = false;
    // Whether data-protection consent rules apply; no answer until the service knows.
    std::optional<bool> consentApplicable;
    // Remote localised messages by key.
    std::map<std::string, std::string, std::less<>> localizedMessages;
};

}  // namespace engine
