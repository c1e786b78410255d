#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// How far the write-ahead log of a database file was committed, as the shared-memory index
// beside it (file-shm) records it. The index outlives a killed process, and SQLite rebuilds it
// from the log when the database is next opened, so comparing the two tells whether committed
// writes were dropped on the way.
struct CommittedLog {
    std::uint32_t lastFrame = 0;      // the last frame of the last commit
    std::uint32_t backfilled = 0;     // frames already copied into the main file
    std::uint32_t salts[2] = {0, 0};  // which generation of the log the frames belong to

    // The index beside file, when there is one and its header is whole.
    static std::optional<CommittedLog> Read(const std::filesystem::path& file);
};

// The number of committed frames that were neither copied into the main file before nor found
// again in the log after it was read back.
std::uint32_t LostFrames(const CommittedLog& before, const CommittedLog& after);

}  // namespace engine
