#include "engine/storage/sqlite_key_value_store.h"

#include <array>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/committed_log.h"
#include "engine/storage/store_copies.h"

namespace engine {
namespace {

constexpr const char* kSchema[] = {
    // WAL keeps the file whole when the process dies mid-write; NORMAL skips the fsync per
    // commit, so a power cut may lose the last moments but never corrupts. The journal mode
    // is stored in the file, synchronous is not: both are set on every open.
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
    // A log restarted after a checkpoint is cut to what it holds, so no frames of an older
    // generation linger behind the live ones.
    "PRAGMA journal_size_limit=0",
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

Result<SqliteDatabase> OpenWritable(const std::filesystem::path& file) {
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
    return database;
}

Result<void> Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Error{sqlite3_errmsg(database)};
    }
    return {};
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

// What reading the file back at open found.
struct Health {
    enum Kind { Whole, LostLogFrames, Unreadable } kind = Whole;
    std::string reason;
};

// The quick check reads every page, and the log with it, so it finds a damaged file now rather
// than at some later save, and it is the read after which SQLite has rebuilt the log's index.
// A failure that is no damage (a lock, a failing disk) is an error, and nothing is set aside.
Result<Health> CheckHealth(sqlite3* database, const std::filesystem::path& file,
                           const std::optional<CommittedLog>& committed) {
    std::string verdict;
    const auto firstRow = [](void* out, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (text.empty() && values[0] != nullptr) text = values[0];
        return 0;
    };
    const int code = sqlite3_exec(database, "PRAGMA quick_check", firstRow, &verdict, nullptr);
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        return Health{Health::Unreadable, sqlite3_errmsg(database)};
    }
    if (code != SQLITE_OK) return Error{sqlite3_errmsg(database)};
    if (verdict != "ok") return Health{Health::Unreadable, "quick check: " + verdict};
    if (!committed) return Health{};
    const std::uint32_t lost =
        LostFrames(*committed, CommittedLog::Read(file).value_or(CommittedLog{}));
    if (lost == 0) return Health{};
    return Health{Health::LostLogFrames, "its log dropped " + std::to_string(lost) +
                                             (lost == 1 ? " committed page" : " committed pages")};
}

// Sets the damaged files aside and leaves file holding the best state there is. Returns what
// the player is told.
Result<std::string> SetDamageAside(SqliteDatabase& database, const std::filesystem::path& file,
                                   const Health& health) {
    auto kept = KeepDamagedCopies(file);
    if (!kept) return Error{health.reason + "; " + kept.error()};
    const std::string message = "Key-value store: " + file.string() + " is damaged (" +
                                health.reason + "); the damaged files were kept as " +
                                kept.value().string() + " and " + file.string() + "-wal" +
                                kept.value().extension().string();
    if (health.kind == Health::LostLogFrames) {
        return message + ", and the save goes on from what the log still holds";
    }
    database.reset();
    if (RestoreLastGoodCopy(file)) {
        return message + ", and the save goes on from the copy taken at the last start";
    }
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
    return message + ", and with no earlier copy the save starts empty";
}

// A path as an SQLite URI, where '?', '#' and '%' would be read as syntax.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        switch (c) {
            case '%': uri += "%25"; break;
            case '?': uri += "%3f"; break;
            case '#': uri += "%23"; break;
            default: uri += c;
        }
    }
    return uri + parameters;
}

}  // namespace

Result<std::unique_ptr<SqliteKeyValueStore>> SqliteKeyValueStore::Open(
    const std::filesystem::path& file) {
    // Read before SQLite opens the file: the first connection rebuilds the index from the log.
    const std::optional<CommittedLog> committed = CommittedLog::Read(file);
    auto database = OpenWritable(file);
    if (!database) return Error{database.error()};
    auto health = CheckHealth(database.value().get(), file, committed);
    if (!health) return Error{health.error()};
    if (health.value().kind != Health::Whole) {
        auto told = SetDamageAside(database.value(), file, health.value());
        if (!told) return Error{told.error()};
        Log::Error(told.value());
        if (!database.value()) {
            database = OpenWritable(file);
            if (!database) return Error{database.error()};
        }
    }
    sqlite3* raw = database.value().get();
    for (const char* sql : kSchema) {
        if (auto done = Execute(raw, sql); !done) return Error{done.error()};
    }
    auto upsert = Prepare(raw, kUpsert);
    if (!upsert) return Error{upsert.error()};
    auto erase = Prepare(raw, kDelete);
    if (!erase) return Error{erase.error()};
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(
        file, std::move(database).value(), std::move(upsert).value(), std::move(erase).value()));
    if (auto read = ReadAll(raw, store->values_); !read) return Error{read.error()};
    if (auto copied = WriteLastGoodCopy(raw, file); !copied) {
        Log::Warning("Key-value store: no copy of " + file.string() + " could be kept (" +
                     copied.error() + ")");
    }
    return store;
}

Result<std::unique_ptr<MemoryKeyValueStore>> SqliteKeyValueStore::ReadOnly(
    const std::filesystem::path& file) {
    // A log left by a killed process is read with it, through its index; a file closed cleanly
    // has neither, and an immutable open reads it without creating them.
    std::error_code error;
    const bool hasLog = std::filesystem::exists(file.string() + "-wal", error);
    std::string reason;
    for (const char* parameters :
         hasLog ? std::array{"?mode=ro", "?immutable=1"} : std::array{"?immutable=1", "?mode=ro"}) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(FileUri(file, parameters).c_str(), &raw,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        SqliteDatabase database(raw);
        if (code != SQLITE_OK) {
            reason = ReasonOf(raw, code);
            continue;
        }
        auto values = std::make_unique<MemoryKeyValueStore>();
        auto read = ReadAll(raw, *values);
        if (read) return values;
        reason = read.error();
    }
    return Error{reason};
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
    values_.Set(key, value);
    unwritten_.emplace(key);
    WriteUnwritten();
}

void SqliteKeyValueStore::Delete(std::string_view key) {
    values_.Delete(key);
    unwritten_.emplace(key);
    WriteUnwritten();
}

void SqliteKeyValueStore::Checkpoint() {
    if (!unwritten_.empty()) WriteUnwritten();
    // A checkpoint that cannot run now leaves the log as it was, to be folded at the next one.
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                              nullptr);
}

Result<void> SqliteKeyValueStore::WriteKey(const std::string& key) {
    const std::optional<std::string> value = values_.Get(key);
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) {
        // An empty string may carry no pointer, and a null pointer would bind NULL, not "".
        sqlite3_bind_text64(statement, 2, value->empty() ? "" : value->data(), value->size(),
                            SQLITE_STATIC, SQLITE_UTF8);
    }
    const int code = sqlite3_step(statement);
    Result<void> written;
    if (code != SQLITE_DONE) written = Error{sqlite3_errmsg(database_.get())};
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return written;
}

void SqliteKeyValueStore::WriteUnwritten() {
    sqlite3* database = database_.get();
    // One key is one statement, its own transaction; keys left over from a failed write go
    // with it in one, so the file never holds half of what the game saw.
    const bool several = unwritten_.size() > 1;
    Result<void> written;
    if (several) written = Execute(database, "BEGIN IMMEDIATE");
    for (auto key = unwritten_.begin(); written && key != unwritten_.end(); ++key) {
        written = WriteKey(*key);
    }
    if (written && several) written = Execute(database, "COMMIT");
    if (written) {
        unwritten_.clear();
        if (failing_) Log::Info("Key-value store: " + file_.string() + " is written again");
        failing_ = false;
        return;
    }
    if (sqlite3_get_autocommit(database) == 0) Execute(database, "ROLLBACK");
    failing_ = true;
    if (failureReported_) return;
    failureReported_ = true;
    Log::Error("Key-value store: cannot write " + file_.string() + " (" + written.error() +
               "); values are kept in memory and written at the next save");
}

}  // namespace engine
