/*
 * Wraps SQLite's C handles so that unique_ptr closes them and failures come back as text.
 * SqliteOpen yields the connection that SqliteQuery and SqliteExecute borrow; both call
 * SqliteCause straight after a failure, since SQLite keeps only the latest error on a connection.
 */
#include "engine/core/Sqlite.h"

#include <sqlite3.h>

#include <cerrno>

namespace engine {

namespace {
// Waiting for a lock held by another process; our own background thread never holds one the
// writer needs.
constexpr int kBusyTimeoutMs = 100;
}  // namespace

void SqliteDeleter::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void SqliteDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::string SqliteCause(sqlite3* db) {
    switch (sqlite3_system_errno(db)) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EROFS:
            return "the file system is read-only";
        case EACCES:
        case EPERM:
            return "no permission to write there";
        default:
            break;
    }
    // The low byte of an extended code is its primary code: 778, a failed write, gives 10.
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL)
        return "the disk is full";
    return sqlite3_errmsg(db);
}

SqliteDatabase SqliteOpen(const std::string& path, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check: SQLite usually hands back a handle even when opening fails, and it
    // must still be closed.
    SqliteDatabase db(raw);
    if (code != SQLITE_OK) {
        error = db ? SqliteCause(db.get()) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

SqliteRows SqliteQuery(sqlite3* db, const char* sql) {
    SqliteRows result;
    sqlite3_stmt* raw = nullptr;
    result.code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    int step = SQLITE_OK;
    while (result.Ok() && (step = sqlite3_step(raw)) == SQLITE_ROW) {
        // A NULL column comes back as a null pointer and is stored as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        result.rows.emplace_back(text ? text : "");
    }
    // Any end but SQLITE_DONE is a failure; rows read before it stay in the result.
    if (result.Ok() && step != SQLITE_DONE)
        result.code = step;
    if (!result.Ok())
        result.message = SqliteCause(db);
    return result;
}

bool SqliteExecute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = SqliteCause(db);
    sqlite3_free(message);
    return false;
}

}  // namespace engine
