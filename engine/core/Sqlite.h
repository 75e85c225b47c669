#pragma once
// The few SQLite calls the profile store makes, in RAII handles, with failures put in the
// player's terms where the system says what went wrong.
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Closes SQLite handles held in unique_ptr.
struct SqliteDeleter {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteDatabase = std::unique_ptr<sqlite3, SqliteDeleter>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteDeleter>;

// Why the last call on `db` failed ("the disk is full", or SQLite's own words).
std::string SqliteCause(sqlite3* db);

// `path` opened with `flags` (SQLITE_OPEN_*), waiting briefly for another process's locks;
// null with `error` set on failure.
SqliteDatabase SqliteOpen(const std::string& path, int flags, std::string& error);

struct SqliteRows {
    std::vector<std::string> rows;  // the first column of each row, as text
    int code = 0;                   // SQLITE_OK
    std::string message;
    bool Ok() const { return code == 0; }
};

SqliteRows SqliteQuery(sqlite3* db, const char* sql);
// Runs statements that return nothing; false with `error` set on failure.
bool SqliteExecute(sqlite3* db, const char* sql, std::string& error);

}  // namespace engine
