#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<int, double, bool, std::string>;

struct AnalyticsMember {
    std::string_view name;
    AnalyticsValue value;
};

// The publishing service's record of every call: one JSON line per call in
// analytics.jsonl of the data folder, {"frame":N,"event":NAME, ...members}. Each line is
// flushed as it is written, so a crash loses at most the line being written.
class AnalyticsLog {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // Appends to dataFolder/analytics.jsonl, creating the folder. An empty folder keeps no
    // record; a file that cannot be opened logs one error naming it, and lines are dropped.
    explicit AnalyticsLog(const std::filesystem::path& dataFolder);

    void Append(std::uint64_t frame, std::string_view event,
                std::initializer_list<AnalyticsMember> members = {});

private:
    std::ofstream file_;
};

}  // namespace engine
