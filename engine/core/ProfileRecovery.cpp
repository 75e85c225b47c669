/*
 * Decides whether the file at a profile path can serve as the store, and moves a damaged one to a
 * free name beside it. ProfileStore::OpenFile takes the profile lock first, then inspects, and
 * moves the file only on a Damaged verdict. Inspection checks integrity before schema, and its
 * read-only connection is local, so it is gone before any rename.
 */
#include "engine/core/ProfileRecovery.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/core/Sqlite.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool IsDamage(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX, 779,
    // gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// SQLite finds these by the database's name, and the log may hold commits not yet folded in, so
// they must move with it under the same new base name.
constexpr std::string_view kSideFiles[] = {"-wal", "-shm"};

fs::path DamagedName(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path.string() + ".damaged-" + stamp;
    const auto taken = [](const fs::path& candidate) {
        std::error_code ignored;
        if (fs::exists(candidate, ignored))
            return true;
        for (std::string_view side : kSideFiles)
            if (fs::exists(WithSuffix(candidate, side), ignored))
                return true;
        return false;
    };
    fs::path candidate = base;
    // A second file moved within the same second gets "-2", the next "-3". A leftover side file
    // also makes a name taken, or it would be paired with the wrong database.
    for (int copy = 2; taken(candidate); ++copy)
        candidate = base + "-" + std::to_string(copy);
    return candidate;
}

}  // namespace

ProfileInspection InspectProfile(const fs::path& path) {
    std::error_code missing;
    if (!fs::exists(path, missing))
        return {ProfileVerdict::Fresh, {}};
    std::string error;
    const SqliteDatabase db = SqliteOpen(path, SQLITE_OPEN_READONLY, error);
    if (!db)
        return {ProfileVerdict::Unusable, error};

    const SqliteRows check = SqliteQuery(db.get(), "PRAGMA quick_check");
    if (!check.Ok())
        return {IsDamage(check.code) ? ProfileVerdict::Damaged : ProfileVerdict::Unusable,
                check.message};
    // A sound database yields the single row "ok"; otherwise the rows describe problems, and the
    // first becomes the reason.
    if (check.rows != std::vector<std::string>{"ok"})
        return {ProfileVerdict::Damaged, "integrity check: " + check.rows.front()};

    const SqliteRows version = SqliteQuery(db.get(), "PRAGMA user_version");
    const SqliteRows tables = SqliteQuery(db.get(), "SELECT count(*) FROM sqlite_schema");
    if (!version.Ok() || !tables.Ok())
        return {ProfileVerdict::Unusable, version.message + tables.message};
    const int schema = std::stoi(version.rows.front());
    // An empty file reads as version 0 with no tables, so it counts as fresh rather than foreign.
    if (schema == 0 && tables.rows.front() == "0")
        return {ProfileVerdict::Fresh, {}};
    if (schema > kProfileSchemaVersion)
        return {ProfileVerdict::Newer,
                "written by a newer version of the game, schema version " + std::to_string(schema)};
    // LIMIT 0 fetches no rows; preparing the query is enough to prove that the table and both
    // columns exist.
    if (schema == kProfileSchemaVersion &&
        SqliteQuery(db.get(), "SELECT key, value FROM profile LIMIT 0").Ok())
        return {ProfileVerdict::Usable, {}};
    // Older versions and version 0 with tables end here too.
    return {ProfileVerdict::Damaged, "not a profile store"};
}

std::optional<fs::path> MoveProfileAside(const fs::path& path, std::string& error) {
    const fs::path target = DamagedName(path);
    std::error_code failure;
    // The database goes first, so a failure here leaves everything in place.
    fs::rename(path, target, failure);
    if (failure) {
        error = "could not move it aside: " + failure.message();
        return std::nullopt;
    }
    for (std::string_view side : kSideFiles) {
        const fs::path from = WithSuffix(path, side);
        if (!fs::exists(from, failure))
            continue;
        fs::rename(from, WithSuffix(target, side), failure);
        if (failure) {
            error = "moved it to " + target.string() + " but not " + from.string() + ": " +
                    failure.message();
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace engine
