#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/file_text.h"

namespace testing_support {

// A remote game configuration whose chest record is the given text, the record's JSON.
inline std::string ChestsRemote(const std::string& record) {
    return nlohmann::json{{"chestManager", record}}.dump();
}

// The chest record the game ships with, as a remote configuration: tests build no start-up
// scene, so the authored default reaches them this way.
inline std::string ShippedChestsRemote(const std::filesystem::path& assets) {
    const auto asset =
        nlohmann::json::parse(FileText(assets / "remote" / "chests_manager_setup.json"));
    return ChestsRemote(asset.at("json").get<std::string>());
}

}  // namespace testing_support
