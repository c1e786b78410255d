#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/store_files.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing::CopyLiveStore;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

constexpr int kLevels = 6;
constexpr std::size_t kFrameSize = 24 + 4096;

// A player's levels 1..kLevels, each saved with a page of other progress, every level but the
// one in play folded into the main file when checkpointed is true. The store stays open, as in a
// running game.
std::unique_ptr<KeyValueStore> PlayLevels(const std::filesystem::path& dataDir, bool checkpointed) {
    auto store = KeyValueStore::Open(dataDir);
    for (int level = 1; level <= kLevels; ++level) {
        store->Set("progress" + std::to_string(level), std::string(3000, 'p'));
        store->Set("level", std::to_string(level));
        if (checkpointed && level < kLevels) store->Checkpoint();
    }
    return store;
}

using Damage = std::function<void(const std::filesystem::path& log)>;

void Truncate(const std::filesystem::path& log, std::size_t size) {
    std::filesystem::resize_file(log, size);
}

void Overwrite(const std::filesystem::path& log, std::size_t at, std::size_t length) {
    std::string bytes = ReadFile(log);
    if (at < bytes.size()) bytes.replace(at, length, std::string(length, '\x5A'));
    WriteFile(log, bytes);
}

struct LogDamageCase {
    const char* name;
    bool checkpointed;
    Damage damage;
    bool reported;
    std::optional<std::string> level;  // what the store holds after
};

// The state a killed game leaves, its log damaged after: frames SQLite would drop in silence are
// reported once and the damaged files kept beside the store, which goes on from what the log
// still holds. Folding the log at every level bounds the loss to the level in play.
TEST(KeyValueStoreDamagedLog, LostFramesAreReportedKeptAndCostOnlyTheWritesSinceTheCheckpoint) {
    const LogDamageCase cases[] = {
        {"intact log", false, [](const auto&) {}, false, "6"},
        {"log cut in half", false,
         [](const auto& log) { Truncate(log, std::filesystem::file_size(log) / 2); }, true, "2"},
        {"log cut to its header", false, [](const auto& log) { Truncate(log, 32); }, true,
         std::nullopt},
        {"frame garbled", false,
         [](const auto& log) {
             const std::size_t frames = (std::filesystem::file_size(log) - 32) / kFrameSize;
             Overwrite(log, 32 + frames * 3 / 4 * kFrameSize + 24 + 100, 64);
         },
         true, "4"},
        {"log header garbled", false, [](const auto& log) { Overwrite(log, 0, 8); }, true,
         std::nullopt},
        {"checkpointed, intact log", true, [](const auto&) {}, false, "6"},
        {"checkpointed, log cut to its header", true, [](const auto& log) { Truncate(log, 32); },
         true, "5"},
    };
    for (const LogDamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder live;
        TempFolder killed;
        {
            auto store = PlayLevels(live.path(), c.checkpointed);
            CopyLiveStore(live.file(), killed.file());
        }
        const std::filesystem::path log = killed.file().string() + "-wal";
        c.damage(log);
        const std::string damagedLog = ReadFile(log);
        const std::string damagedFile = ReadFile(killed.file());

        LogCapture capture;
        auto store = KeyValueStore::Open(killed.path());
        EXPECT_EQ(store->Get("level"), c.level);
        EXPECT_TRUE(store->isPersistent());
        if (!c.reported) {
            EXPECT_TRUE(capture.Entries().empty()) << capture.Entries()[0].text;
            EXPECT_FALSE(std::filesystem::exists(log.string() + ".damaged-1"));
            continue;
        }
        ASSERT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "its log dropped"))
            << capture.Entries()[0].text;
        EXPECT_TRUE(capture.Contains(
            LogLevel::Error,
            "kept as " + killed.file().string() + ".damaged-1 and " + log.string() + ".damaged-1"));
        EXPECT_EQ(ReadFile(log.string() + ".damaged-1"), damagedLog);
        EXPECT_EQ(ReadFile(killed.file().string() + ".damaged-1"), damagedFile);
        // What was recovered is saved on, and the next start finds nothing more to report.
        store->Set("level", "7");
        store.reset();
        LogCapture next;
        EXPECT_EQ(KeyValueStore::Open(killed.path())->Get("level"), "7");
        EXPECT_EQ(next.Count(LogLevel::Error), 0);
    }
}

TEST(KeyValueStoreDamagedLog, CheckpointEmptiesTheLog) {
    TempFolder folder;
    auto store = PlayLevels(folder.path(), false);
    const std::filesystem::path log = folder.file().string() + "-wal";
    EXPECT_GT(std::filesystem::file_size(log), 6 * kFrameSize);
    store->Checkpoint();
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
    store->Set("level", "7");
    EXPECT_LE(std::filesystem::file_size(log), 32 + 2 * kFrameSize);
}

}  // namespace
}  // namespace engine
