#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

// The device key-value store: strings by key, in the data folder's prefs.sqlite (table kv).
// Every Set and Delete is its own transaction: once it returns, a killed process keeps it.
// When the file cannot be opened or written, one error naming the path and the reason is
// logged and the store goes on with the values in memory, so the game never stops for it: a
// file it may only read is still read, and a failed write is tried again with the next one.
class KeyValueStore {
public:
    // Opens dataDir/prefs.sqlite, creating the folder and the file when missing.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataDir);
    // The values saved in dataDir, read without writing anything there; fails, saying why, when
    // it holds no save or the save cannot be read.
    static Result<std::unique_ptr<KeyValueStore>> ReadSaved(const std::filesystem::path& dataDir);
    // A store that lives in memory only (tests, or after a failed open).
    static std::unique_ptr<KeyValueStore> InMemory();

    // The store the game runs on: the one installed at start-up, else an in-memory one.
    static KeyValueStore& Device();
    static void InstallDevice(std::unique_ptr<KeyValueStore> store);

    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    // Folds what the write-ahead log holds into the main file and empties the log, so that a
    // log damaged later can cost no more than the writes since. Called at the game's natural
    // save points; nothing is lost when it cannot run.
    virtual void Checkpoint() = 0;
    // False when the store runs on memory only (never opened), or some value has not reached the
    // file yet (a write failed and waits for the next one).
    virtual bool isPersistent() const = 0;
};

}  // namespace engine
