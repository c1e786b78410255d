#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/engine/storage/unprivileged_user.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::UnprivilegedUser;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The game goes on after a failed open: one error naming the file and why, then a store that
// keeps values in memory and logs nothing more however often it is written.
void ExpectOneErrorThenMemory(const LogCapture& log, KeyValueStore& store,
                              const std::filesystem::path& file, const char* reason) {
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << log.Entries()[0].text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, reason)) << log.Entries()[0].text;
    EXPECT_FALSE(store.isPersistent());
    for (int i = 0; i < 5; ++i) store.Set("level", std::to_string(i));
    store.Set("money", "10");
    store.Delete("money");
    EXPECT_EQ(store.Get("level"), "4");
    EXPECT_FALSE(store.Has("money"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(KeyValueStoreFailure, DamagedFileIsReportedAndLeftAsItWas) {
    TempFolder folder;
    const std::string garbage(4096, '\x5A');
    WriteFile(folder.file(), garbage);
    LogCapture log;
    auto store = KeyValueStore::Open(folder.path());
    ExpectOneErrorThenMemory(log, *store, folder.file(), "file is not a database");
    EXPECT_EQ(ReadFile(folder.file()), garbage);
}

TEST(KeyValueStoreFailure, ReadOnlyFolderIsReported) {
    TempFolder folder;
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    LogCapture log;
    std::unique_ptr<KeyValueStore> store;
    {
        UnprivilegedUser user;
        ASSERT_TRUE(user.ok());
        store = KeyValueStore::Open(folder.path());
    }
    ExpectOneErrorThenMemory(log, *store, folder.file(), "unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(folder.file()));
}

TEST(KeyValueStoreFailure, ReadOnlyFileIsReportedAtOpen) {
    TempFolder folder;
    KeyValueStore::Open(folder.path())->Set("level", "3");
    chmod(folder.file().c_str(), S_IRUSR | S_IRGRP | S_IROTH);
    chmod(folder.path().c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    LogCapture log;
    std::unique_ptr<KeyValueStore> store;
    {
        UnprivilegedUser user;
        ASSERT_TRUE(user.ok());
        store = KeyValueStore::Open(folder.path());
    }
    ExpectOneErrorThenMemory(log, *store, folder.file(), "read-only");
}

TEST(KeyValueStoreFailure, DataFolderThatIsAFileIsReported) {
    TempFolder folder;
    const auto dataDir = folder.path() / "data";
    WriteFile(dataDir, "not a folder");
    LogCapture log;
    auto store = KeyValueStore::Open(dataDir);
    ExpectOneErrorThenMemory(log, *store, dataDir / "prefs.sqlite", "folder");
}

// Another connection holding the write lock makes the next save fail, as a full disk would.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database_);
        held_ = sqlite3_exec(database_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() {
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(database_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool held() const { return held_; }

private:
    sqlite3* database_ = nullptr;
    bool held_ = false;
};

TEST(KeyValueStoreFailure, FailedWriteIsReportedOnceAndValuesStayInMemory) {
    TempFolder folder;
    auto store = KeyValueStore::Open(folder.path());
    store->Set("level", "1");
    store->Set("money", "50");
    LogCapture log;
    {
        WriteLock lock(folder.file());
        ASSERT_TRUE(lock.held());
        store->Set("level", "2");
    }
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder.file().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "database is locked"));
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->Get("level"), "2");
    store->Set("skin", "3");
    store->Delete("money");
    EXPECT_EQ(store->Get("skin"), "3");
    EXPECT_FALSE(store->Has("money"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // What was saved before the failure is still on the device; nothing after it reached it.
    store.reset();
    auto reopened = KeyValueStore::Open(folder.path());
    EXPECT_EQ(reopened->Get("level"), "1");
    EXPECT_EQ(reopened->Get("money"), "50");
    EXPECT_FALSE(reopened->Has("skin"));
}

}  // namespace
}  // namespace engine
