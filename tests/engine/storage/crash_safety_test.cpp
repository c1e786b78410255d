#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

constexpr int kKeyCount = 5;
constexpr int kRounds = 30;
constexpr std::uint64_t kWritesPerRoundLimit = 1'000'000;

std::string KeyOf(std::uint64_t write) {
    return "key" + std::to_string(write % kKeyCount);
}

// Write number n's value names n and is fully determined by it, so a stored text is whole
// exactly when it equals ValueOf(the number it names). Lengths vary up to a few pages.
std::string ValueOf(std::uint64_t write) {
    const std::size_t length = 16 + (write * 2654435761u) % 9000;
    std::string value = "write:" + std::to_string(write) + "|";
    for (std::size_t i = 0; value.size() < length; ++i) {
        value += static_cast<char>('a' + (write + i) % 26);
    }
    return value + "|length:" + std::to_string(length);
}

std::optional<std::uint64_t> WriteNamedBy(const std::string& value) {
    const auto end = value.find('|');
    if (value.rfind("write:", 0) != 0 || end == std::string::npos) return std::nullopt;
    const std::uint64_t write = std::stoull(value.substr(6, end - 6));
    if (value != ValueOf(write)) return std::nullopt;
    return write;
}

// Sent once the store is open: the kill is meant for the writes, and opening (which checks the
// file and copies it) takes longer than some rounds last.
constexpr std::uint64_t kOpened = ~std::uint64_t{0};

// The child: save in a loop and report each write number on the pipe once Set has returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dataDir, int reportPipe,
                                   std::uint64_t firstWrite) {
    auto store = KeyValueStore::Open(dataDir);
    if (!store->isPersistent()) _exit(2);
    if (::write(reportPipe, &kOpened, sizeof kOpened) != sizeof kOpened) _exit(3);
    for (std::uint64_t write = firstWrite;; ++write) {
        store->Set(KeyOf(write), ValueOf(write));
        if (::write(reportPipe, &write, sizeof write) != sizeof write) _exit(3);
    }
}

struct KilledRound {
    std::vector<std::uint64_t> reported;
    bool killedBySignal = false;
};

KilledRound RunAndKill(const std::filesystem::path& dataDir, std::uint64_t firstWrite,
                       std::chrono::microseconds lifetime) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(dataDir, fds[1], firstWrite);
    }
    close(fds[1]);
    std::uint64_t opened = 0;
    // A child that could not open its store has exited, and the round shows it was not killed.
    if (read(fds[0], &opened, sizeof opened) == sizeof opened && opened == kOpened) {
        std::this_thread::sleep_for(lifetime);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    KilledRound round;
    round.killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    std::uint64_t write = 0;
    while (read(fds[0], &write, sizeof write) == sizeof write) round.reported.push_back(write);
    close(fds[0]);
    return round;
}

TEST(KeyValueStoreCrashSafety, KilledWriterLosesNoReturnedWriteAndTearsNoValue) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifetimeMicros(1'000, 15'000);

    testing::TempFolder folder;
    // Per key, the write the store must hold: the last one that returned, over all rounds.
    std::array<std::optional<std::uint64_t>, kKeyCount> lastReturned;
    std::size_t totalReturned = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::uint64_t firstWrite = round * kWritesPerRoundLimit;
        const KilledRound killed = RunAndKill(folder.path(), firstWrite,
                                              std::chrono::microseconds(lifetimeMicros(random)));
        ASSERT_TRUE(killed.killedBySignal);
        for (std::uint64_t write : killed.reported) lastReturned[write % kKeyCount] = write;
        totalReturned += killed.reported.size();
        // Set may have committed its write when the kill came before its report.
        const std::uint64_t inFlight =
            killed.reported.empty() ? firstWrite : killed.reported.back() + 1;

        LogCapture log;
        auto store = KeyValueStore::Open(folder.path());
        ASSERT_TRUE(store->isPersistent());
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        for (int key = 0; key < kKeyCount; ++key) {
            const std::optional<std::string> stored = store->Get(KeyOf(key));
            if (!stored) {
                EXPECT_FALSE(lastReturned[key]) << "lost every write of key " << key;
                continue;
            }
            const std::optional<std::uint64_t> write = WriteNamedBy(*stored);
            ASSERT_TRUE(write) << "torn value under key " << key << ": " << stored->substr(0, 80);
            ASSERT_EQ(*write % kKeyCount, static_cast<std::uint64_t>(key));
            if (*write != inFlight) {
                EXPECT_EQ(write, lastReturned[key]) << "key " << key;
            }
            // A write that made it in before the kill is what later rounds must keep.
            lastReturned[key] = write;
        }
    }
    // A run where the writer never got going would prove nothing.
    EXPECT_GT(totalReturned, static_cast<std::size_t>(kRounds));
}

}  // namespace
}  // namespace engine
