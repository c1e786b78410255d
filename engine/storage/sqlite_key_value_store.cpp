#include "engine/storage/sqlite_key_value_store.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kSchema[] = {
    // WAL keeps the file whole when the process dies mid-write; NORMAL skips the fsync per
    // commit, so a power cut may lose the last moments but never corrupts. The journal mode
    // is stored in the file, synchronous is not: both are set on every open.
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT)",
};
constexpr const char* kSelectAll = "SELECT key, value FROM kv";
constexpr const char* kUpsert =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";

std::string ReasonOf(sqlite3* database, int code) {
    return database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
}

Result<SqliteDatabase> OpenDatabase(const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) return Error{"cannot create its folder: " + error.message()};
    }
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDatabase database(raw);
    if (code != SQLITE_OK) return Error{ReasonOf(raw, code)};
    // SQLite silently falls back to reading a write-protected file; every save would fail.
    if (sqlite3_db_readonly(raw, "main") == 1) return Error{"the file is read-only"};
    for (const char* sql : kSchema) {
        if (sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return Error{sqlite3_errmsg(raw)};
        }
    }
    return database;
}

Result<SqliteStatement> Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
        return Error{sqlite3_errmsg(database)};
    }
    return SqliteStatement(raw);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Reading every row at open also finds a damaged table now rather than at some later save.
Result<void> ReadAll(sqlite3* database, KeyValueStore& into) {
    auto select = Prepare(database, kSelectAll);
    if (!select) return Error{select.error()};
    sqlite3_stmt* statement = select.value().get();
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        into.Set(ColumnText(statement, 0), ColumnText(statement, 1));
    }
    if (code != SQLITE_DONE) return Error{sqlite3_errmsg(database)};
    return {};
}

void LogKeptInMemory(std::string_view action, const std::filesystem::path& file,
                     std::string_view reason) {
    Log::Error("Key-value store: cannot " + std::string(action) + " " + file.string() + " (" +
               std::string(reason) + "); values are kept in memory only");
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file) {
    auto opened = TryOpen(file);
    if (opened) return std::move(opened).value();
    LogKeptInMemory("open", file, opened.error());
    return nullptr;
}

Result<std::unique_ptr<SqliteKeyValueStore>> SqliteKeyValueStore::TryOpen(
    const std::filesystem::path& file) {
    auto database = OpenDatabase(file);
    if (!database) return Error{database.error()};
    sqlite3* raw = database.value().get();
    auto upsert = Prepare(raw, kUpsert);
    if (!upsert) return Error{upsert.error()};
    auto erase = Prepare(raw, kDelete);
    if (!erase) return Error{erase.error()};
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(
        file, std::move(database).value(), std::move(upsert).value(), std::move(erase).value()));
    if (auto read = ReadAll(raw, store->values_); !read) return Error{read.error()};
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, SqliteDatabase database,
                                         SqliteStatement upsert, SqliteStatement erase)
    : file_(std::move(file)),
      database_(std::move(database)),
      upsert_(std::move(upsert)),
      erase_(std::move(erase)) {}

std::optional<std::string> SqliteKeyValueStore::Get(std::string_view key) const {
    return values_.Get(key);
}

bool SqliteKeyValueStore::Has(std::string_view key) const {
    return values_.Has(key);
}

std::vector<std::string> SqliteKeyValueStore::Keys() const {
    return values_.Keys();
}

void SqliteKeyValueStore::Set(std::string_view key, std::string_view value) {
    Write(upsert_.get(), {key, value});
    values_.Set(key, value);
}

void SqliteKeyValueStore::Delete(std::string_view key) {
    Write(erase_.get(), {key});
    values_.Delete(key);
}

void SqliteKeyValueStore::Write(sqlite3_stmt* statement,
                                std::initializer_list<std::string_view> parameters) {
    if (!isPersistent()) return;
    int index = 1;
    for (std::string_view parameter : parameters) {
        // An empty view may carry no pointer, and a null pointer would bind NULL, not "".
        const char* text = parameter.data() != nullptr ? parameter.data() : "";
        sqlite3_bind_text64(statement, index++, text, parameter.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int code = sqlite3_step(statement);
    const std::string reason = code == SQLITE_DONE ? "" : sqlite3_errmsg(database_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) return;
    LogKeptInMemory("write", file_, reason);
    erase_.reset();
    upsert_.reset();
    database_.reset();
}

}  // namespace engine
