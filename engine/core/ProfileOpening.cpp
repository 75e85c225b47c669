// How the profile store comes to use a file: locked, inspected, moved aside when damaged, read
// only when it cannot be written, in memory when it cannot be used at all.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProfileCheckpointer.h"
#include "engine/core/ProfileLock.h"
#include "engine/core/ProfileRecovery.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SafeOutput.h"
#include "engine/core/Threads.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kUpsert =
    "INSERT INTO profile(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// Once folded, the log file is cut back to this size, so a burst of writes does not keep its
// disk space.
constexpr const char* kFileSettings =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA journal_size_limit = 1048576;";

// Why nothing can be written beside `path`, when the place says so; else empty.
std::string WhyNotWritable(const fs::path& path) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    struct statvfs place {};
    if (statvfs(dir.c_str(), &place) == 0 && (place.f_flag & ST_RDONLY))
        return "the file system is read-only";
    if (access(dir.c_str(), W_OK) != 0)
        return errno == EROFS ? "the file system is read-only" : "no permission to write there";
    if (statvfs(dir.c_str(), &place) == 0 && place.f_bavail == 0)
        return "the disk is full";
    return {};
}

// What `path` names once its links are followed, as far as it exists.
fs::path Resolved(const fs::path& path) {
    std::error_code failure;
    fs::path resolved = fs::weakly_canonical(path, failure);
    return failure || resolved.empty() ? path : resolved;
}

// Why the thing at `file` cannot be a store (a FIFO, a folder, a device), or its side files
// could not be SQLite's own (a link would have SQLite write through it); empty when it can.
std::string WhyNotAFile(const fs::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        fs::path sideFile = file;
        sideFile += side;
        if (lstat(sideFile.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return "its side file " + sideFile.string() + " is not a regular file";
    }
    return {};
}

// A URI that opens `path` as a file nothing changes: no locks, no log, no shared memory.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

std::string HeldElsewhere(long holder) {
    return "another running copy of the game is using it" +
           (holder ? ", process " + std::to_string(holder) : std::string());
}

}  // namespace

std::unique_ptr<ProfileStore> ProfileStore::Open(const fs::path& path) {
    return path == kInMemory ? OpenInMemory() : OpenFile(path);
}

std::unique_ptr<ProfileStore> ProfileStore::OpenFile(const fs::path& path) {
    const auto fallBack = [&](std::string_view reason) {
        Log::ErrorLine("profile store ", path, " cannot be used (", reason,
                       "); progress of this session is kept in memory only");
        return OpenInMemory();
    };
    ProtectFromOutputs(path);
    std::error_code failure;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), failure);
    if (failure)
        return fallBack("cannot create its directory: " + failure.message());
    // Every file of the store lies beside the file the path leads to, as SQLite's own do.
    const fs::path file = Resolved(path);
    if (const std::string why = WhyNotAFile(file); !why.empty())
        return fallBack(why);

    // SQLite's own words for a place it cannot write in are often only "unable to open".
    const auto readOnly = [&](const std::string& error) {
        const std::string place = WhyNotWritable(file);
        return OpenReadOnly(path, file, place.empty() ? error : place);
    };
    // Taken before the file is looked at, so no other copy changes it meanwhile.
    ProfileLock::Attempt lock = ProfileLock::Acquire(file);
    if (lock.heldElsewhere)
        return OpenReadOnly(path, file, HeldElsewhere(lock.holder));
    if (!lock.lock)
        return readOnly(lock.failure);

    const ProfileInspection inspection = InspectProfile(file);
    if (inspection.verdict == ProfileVerdict::Newer)
        return fallBack(inspection.reason);
    if (inspection.verdict == ProfileVerdict::Unusable)
        return readOnly(inspection.reason);
    if (inspection.verdict == ProfileVerdict::Damaged) {
        std::string error;
        const std::optional<fs::path> movedTo = MoveProfileAside(file, error);
        if (!movedTo)
            return fallBack("damaged, " + inspection.reason + "; " + error);
        Log::ErrorLine("profile store ", path, " is damaged (", inspection.reason,
                       "); moved it unchanged to ", *movedTo, " and started a fresh store");
    }

    std::unique_ptr<ProfileStore> store(new ProfileStore(path, file));
    store->lock_ = std::move(lock.lock);
    std::string error;
    if (store->Connect(inspection.verdict != ProfileVerdict::Usable, error)) {
        if (store->lock_->HoldDatabase(file))
            return store;
        store.reset();
        return OpenReadOnly(path, file, HeldElsewhere(0));
    }
    std::error_code ignored;
    if (inspection.verdict == ProfileVerdict::Usable && fs::exists(file, ignored)) {
        store.reset();
        return readOnly(error);
    }
    return fallBack(error);
}

std::unique_ptr<ProfileStore> ProfileStore::OpenReadOnly(const fs::path& path, const fs::path& file,
                                                         const std::string& reason) {
    std::unique_ptr<ProfileStore> store(new ProfileStore(path, file));
    store->readOnly_ = true;
    std::string error;
    // Reading a write-ahead-log store needs its shared-memory file, which a read-only place
    // or a full disk may not give; then the file is read as it stands, without the log, which
    // a cleanly ended game has folded into it.
    bool loaded = false;
    for (const auto& [name, flags] :
         {std::pair{file.string(), SQLITE_OPEN_READONLY},
          std::pair{ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
        const SqliteDatabase db = SqliteOpen(name, flags, error);
        loaded = db && store->LoadRows(db.get(), error);
        if (loaded)
            break;
        store->values_.clear();
    }
    if (!loaded) {
        Log::ErrorLine("profile store ", path, " cannot be used (", reason, "; reading it: ", error,
                       "); progress of this session is kept in memory only");
        return OpenInMemory();
    }
    Log::ErrorLine("profile store ", path, " cannot be written (", reason,
                   "); its progress is shown, but nothing that changes in this session is saved");
    return store;
}

std::unique_ptr<ProfileStore> ProfileStore::OpenInMemory() {
    std::unique_ptr<ProfileStore> store(new ProfileStore(fs::path(kInMemory), fs::path(kInMemory)));
    std::string error;
    if (!store->Connect(true, error))
        Log::ErrorLine("profile store in memory: ", error, "; writes are not kept");
    return store;
}

bool ProfileStore::Connect(bool fresh, std::string& error) {
    const bool inMemory = file_ == kInMemory;
    db_ = SqliteOpen(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!db_)
        return false;
    sqlite3* db = db_.get();
    // The write-ahead log is for a disk a write would wait for, and it is folded back on a
    // thread of its own; a browser's files are in memory, saved to IndexedDB after each write.
    const bool withLog = !inMemory && kCanStartThreads;
    if (withLog) {
        const SqliteRows mode = SqliteQuery(db, "PRAGMA journal_mode = WAL");
        if (!mode.Ok()) {
            error = mode.message;
            return false;
        }
        if (mode.rows.front() != "wal")
            Log::ErrorLine("profile store ", path_, ": this file system offers no write-ahead ",
                           "log; writes wait for the disk");
        if (!SqliteExecute(db, kFileSettings, error))
            return false;
    }
    if (fresh && !SqliteExecute(db, kCreateProfileSchema, error))
        return false;
    if (!LoadRows(db, error))
        return false;

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
        error = SqliteCause(db);
        return false;
    }
    upsert_.reset(raw);

    if (withLog) {
        checkpointer_ = ProfileCheckpointer::Start(db, file_, error);
        if (!checkpointer_)
            Log::ErrorLine("profile store ", path_, ": no background checkpoint (", error,
                           "); SQLite folds the log inside writes instead");
    }
    return true;
}

bool ProfileStore::LoadRows(sqlite3* db, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(
        db, "SELECT key, value, quote(key), quote(value) FROM profile", -1, &raw, nullptr);
    const SqliteStatement rows(raw);
    int step = code;
    while (code == SQLITE_OK && (step = sqlite3_step(raw)) == SQLITE_ROW) {
        const sqlite3_int64 value = sqlite3_column_int64(raw, 1);
        if (sqlite3_column_type(raw, 0) == SQLITE_TEXT &&
            sqlite3_column_type(raw, 1) == SQLITE_INTEGER &&
            value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)),
                            sqlite3_column_bytes(raw, 0));
            values_.emplace(std::move(key), static_cast<int>(value));
            continue;
        }
        const auto text = [raw](int column) {
            return Log::Printable(reinterpret_cast<const char*>(sqlite3_column_text(raw, column)));
        };
        Log::ErrorLine("profile store ", path_, ": the row with key ", text(2), " and value ",
                       text(3), " is not a text key with a 32-bit integer; it reads as absent");
    }
    if (step != SQLITE_DONE) {
        error = SqliteCause(db);
        return false;
    }
    index_.clear();
    for (auto& [key, value] : values_)
        index_.emplace(key, &value);
    return true;
}

}  // namespace engine
