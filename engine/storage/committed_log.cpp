#include "engine/storage/committed_log.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// The index starts with two copies of its header, then the checkpoint record. Every field is a
// native-order 32-bit word; a writer updates the copies one after the other, so they differ only
// while a write is under way.
constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kBackfillOffset = 2 * kHeaderSize;
constexpr std::size_t kReadSize = kBackfillOffset + 4;
constexpr std::uint32_t kIndexVersion = 3007000;
constexpr std::size_t kVersionOffset = 0;
constexpr std::size_t kInitializedOffset = 12;
constexpr std::size_t kLastFrameOffset = 16;
constexpr std::size_t kSaltOffset = 32;

std::uint32_t WordAt(const std::array<char, kReadSize>& bytes, std::size_t offset) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

}  // namespace

std::optional<CommittedLog> CommittedLog::Read(const std::filesystem::path& file) {
    std::ifstream in(file.string() + "-shm", std::ios::binary);
    std::array<char, kReadSize> bytes{};
    if (!in.read(bytes.data(), bytes.size())) return std::nullopt;
    const bool whole = WordAt(bytes, kVersionOffset) == kIndexVersion &&
                       bytes[kInitializedOffset] != 0 &&
                       std::memcmp(bytes.data(), bytes.data() + kHeaderSize, kHeaderSize) == 0;
    if (!whole) return std::nullopt;
    CommittedLog log;
    log.lastFrame = WordAt(bytes, kLastFrameOffset);
    log.backfilled = WordAt(bytes, kBackfillOffset);
    log.salts[0] = WordAt(bytes, kSaltOffset);
    log.salts[1] = WordAt(bytes, kSaltOffset + 4);
    return log;
}

std::uint32_t LostFrames(const CommittedLog& before, const CommittedLog& after) {
    if (before.lastFrame <= before.backfilled) return 0;
    const bool sameLog = before.salts[0] == after.salts[0] && before.salts[1] == after.salts[1];
    const std::uint32_t found =
        sameLog ? std::max(after.lastFrame, before.backfilled) : before.backfilled;
    return before.lastFrame > found ? before.lastFrame - found : 0;
}

}  // namespace engine
