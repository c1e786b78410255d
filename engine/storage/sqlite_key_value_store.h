#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_handles.h"

namespace engine {

// The store on the device. Every value is also kept in memory, read once at open: reads never
// touch the file, and when a write fails the game carries on with what it has and writes it at
// the next save.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Opens the database file (creating it and its folder when missing) and reads every value.
    // A damaged file or log is kept beside it under a numbered name, reported once, and the
    // store goes on from the best state it can read: what the log still holds, or the copy
    // taken at the last start when the file itself cannot be read. A good open refreshes that
    // copy.
    static Result<std::unique_ptr<SqliteKeyValueStore>> Open(const std::filesystem::path& file);

    // Every value of a file this process cannot write, read without changing anything beside
    // it (a read-only folder has no room for SQLite's own side files).
    static Result<std::unique_ptr<MemoryKeyValueStore>> ReadOnly(const std::filesystem::path& file);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Has(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    void Checkpoint() override;
    bool isPersistent() const override { return unwritten_.empty(); }

private:
    SqliteKeyValueStore(std::filesystem::path file, SqliteDatabase database, SqliteStatement upsert,
                        SqliteStatement erase);

    // Writes every key whose value has not reached the file yet, as one transaction. The first
    // failure of the run is logged (a filling disk fails, frees and fails again); the keys stay
    // unwritten until a later call succeeds.
    void WriteUnwritten();
    Result<void> WriteKey(const std::string& key);

    std::filesystem::path file_;
    // Declared before the statements, which must be finalized first.
    SqliteDatabase database_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    MemoryKeyValueStore values_;
    std::set<std::string, std::less<>> unwritten_;
    bool failing_ = false;
    bool failureReported_ = false;
};

}  // namespace engine
