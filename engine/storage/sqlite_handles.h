/*
 * Ties SQLite connections and statements to unique_ptr; sqlite3_close_v2 lets a connection be
 * released before its statements and finishes closing after the last one.
 */
#pragma once

#include <sqlite3.h>

#include <memory>

namespace engine {

struct SqliteDatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteDatabase = std::unique_ptr<sqlite3, SqliteDatabaseCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

}  // namespace engine
