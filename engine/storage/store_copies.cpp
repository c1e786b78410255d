/*
 * Keeps copies beside a store's database file: one of its last good state, and numbered ones of
 * damaged files. WriteLastGoodCopy works on an open connection, through SQLite's backup interface,
 * while KeepDamagedCopies and RestoreLastGoodCopy work on the files themselves. Restoring
 * overwrites the file and removes its log, so a damaged pair has to be kept before it is restored.
 */
#include "engine/storage/store_copies.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/storage/sqlite_handles.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return file.string() + suffix;
}

std::filesystem::path LastGoodCopyOf(const std::filesystem::path& file) {
    return WithSuffix(file, ".last-good");
}

}  // namespace

Result<void> WriteLastGoodCopy(sqlite3* database, const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const std::filesystem::path copy = LastGoodCopyOf(file);
    const int opened =
        sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before the result is checked: sqlite3_open_v2 can hand back a handle even when it
    // fails, and that handle still has to be closed.
    SqliteDatabase destination(raw);
    if (opened != SQLITE_OK) return Error{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)};
    // The copy is taken at every start; syncing it as each save is synced would make the start
    // wait for the disk several times over.
    sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", database, "main");
    if (backup == nullptr) return Error{sqlite3_errmsg(raw)};
    // -1 copies all the pages in one step, so only SQLITE_DONE means a whole copy; a busy or
    // locked database ends up as an error.
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) return Error{sqlite3_errstr(stepped)};
    return {};
}

Result<std::filesystem::path> KeepDamagedCopies(const std::filesystem::path& file) {
    const std::filesystem::path log = WithSuffix(file, "-wal");
    // The file and its log share one number: if only the log has a .damaged-1, both copies become
    // .damaged-2.
    for (int number = 1;; ++number) {
        const std::string suffix = ".damaged-" + std::to_string(number);
        const std::filesystem::path fileCopy = WithSuffix(file, suffix);
        const std::filesystem::path logCopy = WithSuffix(log, suffix);
        std::error_code error;
        if (std::filesystem::exists(fileCopy, error) || std::filesystem::exists(logCopy, error)) {
            continue;
        }
        for (const auto& [from, to] : {std::pair{file, fileCopy}, std::pair{log, logCopy}}) {
            if (!std::filesystem::exists(from, error)) continue;
            std::filesystem::copy_file(from, to, error);
            if (error) return Error{"cannot copy " + from.string() + ": " + error.message()};
        }
        return fileCopy;
    }
}

bool RestoreLastGoodCopy(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path copy = LastGoodCopyOf(file);
    if (!std::filesystem::exists(copy, error)) return false;
    // The old log goes first, because SQLite could otherwise replay its pages into the restored
    // file.
    std::filesystem::remove(WithSuffix(file, "-wal"), error);
    std::filesystem::remove(WithSuffix(file, "-shm"), error);
    std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing,
                               error);
    return !error;
}

}  // namespace engine
