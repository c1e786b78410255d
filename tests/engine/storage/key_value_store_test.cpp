/*
 * Checks the key-value store at three levels. The parameterised tests run the same expectations
 * against a file store and an in-memory one, so both keep to one contract. The file tests close a
 * store and open it again, or read its file through SQLite directly, to fix what reaches the disk
 * and in what layout. The last test covers the process-wide device store, which can be swapped
 * while the program runs.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Every behaviour of the interface holds for the device store and the in-memory one alike.
struct StoreKind {
    // Also becomes the test's name suffix, so it may hold only characters that GoogleTest accepts
    // in a name.
    const char* name;
    bool persistent;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// StoreKind; without it a failure would print the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store_ =
            GetParam().persistent ? KeyValueStore::Open(folder_.path()) : KeyValueStore::InMemory();
    }

    // Declared before store_ so that the store is destroyed first and has let go of its file when
    // the folder object goes.
    TempFolder folder_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, ReportsWhetherItReachesTheDevice) {
    EXPECT_EQ(store_->isPersistent(), GetParam().persistent);
}

TEST_P(KeyValueStoreTest, GetsWhatWasSetAndOnlyThat) {
    store_->Set("level", "7");
    EXPECT_EQ(store_->Get("level"), "7");
    EXPECT_TRUE(store_->Has("level"));
    // An absent key gives nullopt, which keeps it distinct from a key whose value is empty.
    EXPECT_EQ(store_->Get("money"), std::nullopt);
    EXPECT_FALSE(store_->Has("money"));
}

TEST_P(KeyValueStoreTest, OverwriteKeepsTheLastValue) {
    store_->Set("level", "7");
    store_->Set("level", "8");
    EXPECT_EQ(store_->Get("level"), "8");
    EXPECT_EQ(store_->Keys(), std::vector<std::string>{"level"});
}

TEST_P(KeyValueStoreTest, DeleteRemovesOnlyThatKey) {
    store_->Set("level", "7");
    store_->Set("money", "100");
    store_->Delete("level");
    // Deleting a key that was never set is allowed and leaves the other entries alone.
    store_->Delete("never-set");
    EXPECT_FALSE(store_->Has("level"));
    EXPECT_EQ(store_->Get("level"), std::nullopt);
    EXPECT_EQ(store_->Get("money"), "100");
}

TEST_P(KeyValueStoreTest, KeysListsEveryKeyInOrder) {
    EXPECT_TRUE(store_->Keys().empty());
    for (const char* key : {"skin", "level", "money"}) store_->Set(key, "x");
    // The order is that of the sorted keys, not of the calls, which set skin first.
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"level", "money", "skin"}));
}

TEST_P(KeyValueStoreTest, AnEmptyValueIsStillAValue) {
    store_->Set("hat", "");
    EXPECT_TRUE(store_->Has("hat"));
    EXPECT_EQ(store_->Get("hat"), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyValueStoreTest,
                         ::testing::Values(StoreKind{"Device", true}, StoreKind{"Memory", false}),
                         [](const auto& kind) { return std::string(kind.param.name); });

// Texts that would break a store splicing them into SQL or losing bytes on the way.
const std::vector<std::pair<std::string, std::string>> kAwkwardEntries = {
    {"json", R"({"m_Version":"","m_Value":7})"},
    {"quotes", R"(it's "quoted" '' "")"},
    {"injection'); DROP TABLE kv; --", "x'); DELETE FROM kv; --"},
    {"unicode", "Feuer \xF0\x9F\x94\xA5 \xE6\xB0\xB4 \xC3\xA9t\xC3\xA9"},
    {"empty", ""},
    {"", "a value under the empty key"},
    {"nul", std::string("before\0after", 12)},
    {"long", std::string(100000, 'z')},
};

TEST(KeyValueStoreFile, EveryTextSurvivesAReopenByteForByte) {
    TempFolder folder;
    {
        // This store is closed at the end of the block, so the values checked afterwards have to
        // come from the file.
        auto store = KeyValueStore::Open(folder.path());
        for (const auto& [key, value] : kAwkwardEntries) store->Set(key, value);
        store->Set("deleted", "gone");
        store->Set("overwritten", "old");
        store->Set("overwritten", "new");
        store->Delete("deleted");
    }
    // Started after the writes, so the check at the end concerns the reopening and the reads: a
    // sound file must open without logging a single entry.
    LogCapture log;
    auto reopened = KeyValueStore::Open(folder.path());
    ASSERT_TRUE(reopened->isPersistent());
    for (const auto& [key, value] : kAwkwardEntries) {
        EXPECT_EQ(reopened->Get(key), value) << "key " << key;
    }
    EXPECT_EQ(reopened->Get("overwritten"), "new");
    EXPECT_FALSE(reopened->Has("deleted"));
    // The extra one is "overwritten", which counts once despite two writes; "deleted" adds
    // nothing. With 8 awkward entries that makes 9 keys.
    EXPECT_EQ(reopened->Keys().size(), kAwkwardEntries.size() + 1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(KeyValueStoreFile, CreatesTheDataFolderWhenMissing) {
    TempFolder folder;
    const auto dataDir = folder.path() / "nested" / "data";
    // The temporary store is destroyed at the end of this statement, so the next line opens the
    // folder anew and proves that the missing parents were created.
    KeyValueStore::Open(dataDir)->Set("level", "3");
    EXPECT_EQ(KeyValueStore::Open(dataDir)->Get("level"), "3");
}

// Reads the file as another tool would, to pin down its layout.
std::string QueryText(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // Read-only, so looking at the file can neither create it nor change it.
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    // Stays in place when the query yields nothing, so a missing row shows up plainly in the
    // failed comparison.
    std::string text = "<no row>";
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // Copied into the string now because SQLite's pointer is valid only until the statement is
        // stepped or finalized.
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // Has to precede the close, since sqlite3_close refuses a connection that still has an open
    // statement.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return text;
}

TEST(KeyValueStoreFile, IsOneWalTableOfKeysAndValues) {
    TempFolder folder;
    {
        auto store = KeyValueStore::Open(folder.path());
        store->Set("level", "7");
    }
    // WAL mode is recorded in the database file itself, so a separate connection sees it too.
    EXPECT_EQ(QueryText(folder.file(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText(folder.file(),
                        "SELECT group_concat(name) FROM sqlite_schema "
                        "WHERE type = 'table'"),
              "kv");
    // The last number of each column is its place in the primary key, counted from 1: key is the
    // whole primary key, and 0 means value is no part of it.
    EXPECT_EQ(QueryText(folder.file(),
                        "SELECT group_concat(name || ':' || type || ':' || pk) "
                        "FROM pragma_table_info('kv')"),
              "key:TEXT:1,value:TEXT:0");
    EXPECT_EQ(QueryText(folder.file(), "SELECT value FROM kv WHERE key = 'level'"), "7");
}

TEST(KeyValueStoreDevice, IsInMemoryUntilOneIsInstalled) {
    // The device store is shared by the whole process, so the test first clears whatever may have
    // been installed before it.
    KeyValueStore::InstallDevice(nullptr);
    KeyValueStore::Device().Set("level", "1");
    EXPECT_FALSE(KeyValueStore::Device().isPersistent());
    EXPECT_EQ(KeyValueStore::Device().Get("level"), "1");

    TempFolder folder;
    KeyValueStore::InstallDevice(KeyValueStore::Open(folder.path()));
    EXPECT_TRUE(KeyValueStore::Device().isPersistent());
    // Installing a store carries nothing over: the level set in memory is not copied into the
    // file.
    EXPECT_FALSE(KeyValueStore::Device().Has("level"));
    KeyValueStore::Device().Set("level", "2");
    // Goes back to memory before the folder is opened again, and leaves no file store installed
    // for later tests.
    KeyValueStore::InstallDevice(nullptr);

    EXPECT_EQ(KeyValueStore::Open(folder.path())->Get("level"), "2");
    // The in-memory store starts out empty after the swap; neither the earlier "1" nor the file's
    // "2" shows through.
    EXPECT_FALSE(KeyValueStore::Device().Has("level"));
}

}  // namespace
}  // namespace engine
