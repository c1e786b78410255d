/*
 * Appends one JSON object per call to a log file that stays open for the object's lifetime.
 */
#include "engine/platform/analytics_log.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return;
    // A folder that cannot be created shows up as the failed open below, so this code is dropped.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    const std::filesystem::path path = dataFolder / kFileName;
    file_.open(path, std::ios::app);
    if (!file_) Log::Error("Analytics: cannot open '" + path.string() + "' for appending");
}

void AnalyticsLog::Append(std::uint64_t frame, std::string_view event,
                          std::initializer_list<AnalyticsMember> members) {
    if (!file_.is_open()) return;
    // The ordered type keeps insertion order, so frame and event lead the line.
    nlohmann::ordered_json line;
    line["frame"] = frame;
    line["event"] = event;
    for (const AnalyticsMember& member : members) {
        // A member named "frame" or "event" would overwrite the value set above.
        std::visit([&](const auto& value) { line[std::string(member.name)] = value; },
                   member.value);
    }
    file_ << line.dump() << '\n';
    file_.flush();
}

}  // namespace engine
