#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/store_files.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/engine/storage/unprivileged_user.h"

namespace engine {
namespace {

using testing::CopyLiveStore;
using testing::ReadFile;
using testing::TempFolder;
using testing::UnprivilegedUser;
using testing::WriteFile;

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

// Overwrites the middle of every page after the first, where the table's rows live.
void DamagePages(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    for (std::size_t page = 4096; page < bytes.size(); page += 4096) {
        bytes.replace(page + 100, 1000, std::string(1000, '\x5A'));
    }
    WriteFile(file, bytes);
}

// A main file that cannot be read is kept aside byte for byte and reported once; the store then
// goes on from the copy taken when it was last opened whole, or from nothing when there is none,
// and saves again.
TEST(KeyValueStoreFailure, UnreadableFileIsKeptAsideAndTheLastGoodCopyTakesOver) {
    struct Case {
        const char* name;
        bool openedBefore;  // a good start took a copy
        void (*damage)(const std::filesystem::path& file);
        const char* reason;
        std::optional<std::string> level;  // what the store holds after
    };
    const Case cases[] = {
        {"garbage, no copy", false,
         [](const std::filesystem::path& file) { WriteFile(file, std::string(4096, '\x5A')); },
         "file is not a database", std::nullopt},
        {"garbage, copy", true,
         [](const std::filesystem::path& file) { WriteFile(file, std::string(4096, '\x5A')); },
         "file is not a database", "3"},
        {"damaged pages, copy", true, DamagePages, "", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            auto store = KeyValueStore::Open(folder.path());
            store->Set("level", "3");
            for (int i = 0; i < 200; ++i)
                store->Set("key" + std::to_string(i), std::string(50, 'v'));
        }
        if (c.openedBefore) KeyValueStore::Open(folder.path());
        if (!c.openedBefore) std::filesystem::remove(folder.path() / "prefs.sqlite.last-good");
        c.damage(folder.file());
        const std::string damaged = ReadFile(folder.file());

        LogCapture log;
        auto store = KeyValueStore::Open(folder.path());
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& error = log.Entries()[0].text;
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, folder.file().string() + " is damaged (" + c.reason))
            << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.sqlite.damaged-1")) << error;
        EXPECT_EQ(ReadFile(folder.path() / "prefs.sqlite.damaged-1"), damaged);
        EXPECT_EQ(store->Get("level"), c.level);
        EXPECT_TRUE(store->isPersistent());
        store->Set("level", "4");
        store.reset();
        EXPECT_EQ(KeyValueStore::Open(folder.path())->Get("level"), "4");
    }
}

// Kept copies are numbered, so a second damage never overwrites the first.
TEST(KeyValueStoreFailure, EachDamageIsKeptUnderItsOwnNumber) {
    TempFolder folder;
    for (const char* garbage : {"first damage......", "second damage....."}) {
        KeyValueStore::Open(folder.path())->Set("level", "3");
        WriteFile(folder.file(), std::string(garbage) + std::string(4096, '\x5A'));
        KeyValueStore::Open(folder.path());
    }
    EXPECT_EQ(ReadFile(folder.path() / "prefs.sqlite.damaged-1").substr(0, 12), "first damage");
    EXPECT_EQ(ReadFile(folder.path() / "prefs.sqlite.damaged-2").substr(0, 13), "second damage");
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

// A save the game may not write is still read: the player goes on from it, and this run's
// changes live in memory, with one error saying so.
TEST(KeyValueStoreFailure, ReadOnlySaveIsReadAndPlayedOnInMemory) {
    struct Case {
        const char* name;
        bool leftByAKilledProcess;  // the log and its index are still beside the file
        bool folderWritable;
        const char* reason;
    };
    for (const Case& c : {Case{"read-only file", false, true, "read-only"},
                          Case{"read-only folder", false, false, "read-only"},
                          Case{"read-only folder, killed writer", true, false, "read-only"}}) {
        SCOPED_TRACE(c.name);
        TempFolder written;
        TempFolder folder;
        {
            auto store = KeyValueStore::Open(written.path());
            store->Set("level", "3");
            store->Set("money", "120");
            if (c.leftByAKilledProcess) CopyLiveStore(written.file(), folder.file());
        }
        if (!c.leftByAKilledProcess) std::filesystem::copy_file(written.file(), folder.file());
        for (const char* suffix : {"", "-wal", "-shm"}) {
            chmod((folder.file().string() + suffix).c_str(), S_IRUSR | S_IRGRP | S_IROTH);
        }
        chmod(folder.path().c_str(),
              c.folderWritable ? S_IRWXU | S_IRWXG | S_IRWXO
                               : S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
        LogCapture log;
        std::unique_ptr<KeyValueStore> store;
        {
            UnprivilegedUser user;
            ASSERT_TRUE(user.ok());
            store = KeyValueStore::Open(folder.path());
        }
        EXPECT_EQ(store->Get("level"), "3");
        EXPECT_EQ(store->Get("money"), "120");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "its values were read"));
        ExpectOneErrorThenMemory(log, *store, folder.file(), c.reason);
        chmod(folder.path().c_str(), S_IRWXU);
    }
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

// A write that fails (here another connection holds the lock, as a full disk would refuse the
// pages) is reported once in the run and tried again with the next save or checkpoint; once one
// goes through, every value the game saw meanwhile is on the device.
TEST(KeyValueStoreFailure, FailedWriteIsRetriedAtTheNextSave) {
    struct Case {
        const char* name;
        void (*nextSave)(KeyValueStore& store);
    };
    for (const Case& c : {Case{"a set", [](KeyValueStore& store) { store.Set("skin", "3"); }},
                          Case{"a delete", [](KeyValueStore& store) { store.Delete("skin"); }},
                          Case{"a checkpoint", [](KeyValueStore& store) { store.Checkpoint(); }}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        auto store = KeyValueStore::Open(folder.path());
        store->Set("level", "1");
        store->Set("money", "50");
        LogCapture log;
        {
            WriteLock lock(folder.file());
            ASSERT_TRUE(lock.held());
            store->Set("level", "2");
            store->Delete("money");
            store->Set("level", "3");
        }
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, folder.file().string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "database is locked"));
        EXPECT_FALSE(store->isPersistent());
        EXPECT_EQ(store->Get("level"), "3");

        c.nextSave(*store);
        EXPECT_TRUE(store->isPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "is written again"));
        {
            WriteLock lock(folder.file());
            store->Set("level", "4");
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_FALSE(store->isPersistent());
        const auto onDevice = KeyValueStore::ReadSaved(folder.path());
        ASSERT_TRUE(onDevice) << onDevice.error();
        EXPECT_EQ(onDevice.value()->Get("level"), "3");
        EXPECT_FALSE(onDevice.value()->Has("money"));
        EXPECT_EQ(onDevice.value()->Get("skin"), store->Get("skin"));
    }
}

}  // namespace
}  // namespace engine
