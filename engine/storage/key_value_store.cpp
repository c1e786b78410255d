/*
 * Chooses which store the caller gets. Open falls back from the writable SQLite file to a memory
 * copy of its values, then to an empty memory store, and logs one error when it does; ReadSaved
 * hands its failure to the caller instead. The device store is a single process-wide slot, filled
 * with an empty memory store if Device is called before one is installed.
 */
#include "engine/storage/key_value_store.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_key_value_store.h"

namespace engine {
namespace {

// A function-local static is built on first use, so initializers of other statics can already
// reach it.
std::unique_ptr<KeyValueStore>& InstalledDevice() {
    static std::unique_ptr<KeyValueStore> device;
    return device;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "prefs.sqlite";
    auto opened = SqliteKeyValueStore::Open(file);
    if (opened) return std::move(opened).value();
    const std::string cannot =
        "Key-value store: cannot open " + file.string() + " (" + opened.error() + "); ";
    // A save the game may only read is still the player's progress: play on from it.
    if (auto saved = SqliteKeyValueStore::ReadOnly(file)) {
        Log::Error(cannot + "its values were read, and this run's changes are kept in memory only");
        return std::move(saved).value();
    }
    Log::Error(cannot + "values are kept in memory only");
    return InMemory();
}

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::ReadSaved(
    const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "prefs.sqlite";
    std::error_code error;
    // With the error_code overload a failed lookup counts as no save instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        return Error{"no save in " + dataDir.string() + " (it holds no prefs.sqlite)"};
    }
    auto saved = SqliteKeyValueStore::ReadOnly(file);
    if (!saved) return Error{"cannot read " + file.string() + " (" + saved.error() + ")"};
    return std::unique_ptr<KeyValueStore>(std::move(saved).value());
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::make_unique<MemoryKeyValueStore>();
}

KeyValueStore& KeyValueStore::Device() {
    auto& device = InstalledDevice();
    if (!device) device = InMemory();
    return *device;
}

void KeyValueStore::InstallDevice(std::unique_ptr<KeyValueStore> store) {
    // The store installed before is destroyed here, so references that Device returned earlier
    // must not be used afterwards.
    InstalledDevice() = std::move(store);
}

}  // namespace engine
