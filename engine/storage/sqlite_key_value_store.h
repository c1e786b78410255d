#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_handles.h"

namespace engine {

// The store on the device. Every value is also kept in memory, read once at open: reads never
// touch the file, and when a write fails the game carries on with what it has.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Opens the database file (creating it and its folder when missing) and reads every value.
    // Null when that fails, after logging why.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Has(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    bool isPersistent() const override { return database_ != nullptr; }

private:
    static Result<std::unique_ptr<SqliteKeyValueStore>> TryOpen(const std::filesystem::path& file);
    SqliteKeyValueStore(std::filesystem::path file, SqliteDatabase database, SqliteStatement upsert,
                        SqliteStatement erase);

    // Runs one prepared write as its own transaction. The first failure closes the file for
    // good, so the error is logged once and later writes stay in memory.
    void Write(sqlite3_stmt* statement, std::initializer_list<std::string_view> parameters);

    std::filesystem::path file_;
    // Declared before the statements, which must be finalized first.
    SqliteDatabase database_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    MemoryKeyValueStore values_;
};

}  // namespace engine
