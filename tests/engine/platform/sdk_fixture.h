/*
 * Shared ground for tests that run a publishing service: it gives each test a new world and its
 * own temporary data folder, then reads back what the service wrote there. A test first adjusts
 * configuration_, then calls Start, moves time on with Frames or Seconds, and finally looks at the
 * log or at analytics.jsonl. Settings changed after Start come too late for that call, which has
 * already been handed the configuration.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"

namespace engine::testing {

// A world and a fresh data folder for one publishing service.
class SdkTest : public ::testing::Test {
protected:
    SdkTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sdk-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        dataDir_ = mkdtemp(pattern.data());
        configuration_.dataFolder = dataDir_;
    }
    ~SdkTest() override {
        // The world goes first, so whatever it owns is torn down while the data folder still
        // exists.
        world_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    PublishingSdk& Start() { return PublishingSdk::Start(*world_, configuration_); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(1.0f / 60.0f);
    }
    // Adding a half rounds to the nearest frame: 0.33 s is 19.8 frames, 20.3 after the addition,
    // and so 20 steps.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dataDir_ / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path) << text;
        return path;
    }

    // Every line of analytics.jsonl, parsed back.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(dataDir_ / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }

    // The lines after init, as compact texts.
    std::vector<std::string> CallLines() const {
        std::vector<std::string> texts;
        for (const auto& line : AnalyticsLines()) {
            if (line["event"] != "init") texts.push_back(line.dump());
        }
        return texts;
    }

    std::filesystem::path dataDir_;
    SdkConfiguration configuration_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    LogCapture log_;
};

}  // namespace engine::testing
