#include "engine/core/ProfileStore.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProfileLock.h"
#include "engine/core/Threads.h"
#include "engine/core/UserDataDir.h"

namespace engine {
namespace fs = std::filesystem;

void SqliteDeleter::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void SqliteDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

using Database = std::unique_ptr<sqlite3, SqliteDeleter>;
using Statement = std::unique_ptr<sqlite3_stmt, SqliteDeleter>;

// Why the last call on `db` failed, in the player's terms where the system says it.
std::string Cause(sqlite3* db) {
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
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL)
        return "the disk is full";
    return sqlite3_errmsg(db);
}

constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE profile(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kUpsert =
    "INSERT INTO profile(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// Each write adds about one page to the log; the background thread folds it each time it has
// grown by this many.
constexpr int kFoldEveryPages = 256;
// The log can only start over once a fold has caught up with the writer, so a fold that ended
// behind is repeated after this pause.
constexpr auto kRetryFoldAfter = std::chrono::milliseconds(100);
// Only a writer that never pauses for as long as a fold takes gets the log this long; then it
// folds the log itself, waiting for the disk once, rather than let it grow without end.
constexpr int kLogPagesLimit = 16384;
// Once folded, the log file is cut back to this size, so a burst of writes does not keep its
// disk space.
constexpr const char* kFileSettings =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA journal_size_limit = 1048576;";
// Waiting for a lock held by another process; our own background thread never holds one the
// writer needs.
constexpr int kBusyTimeoutMs = 100;

struct QueryResult {
    std::vector<std::string> rows;  // the first column of each row, as text
    int code = SQLITE_OK;
    std::string message;
    bool Ok() const { return code == SQLITE_OK; }
};

QueryResult Query(sqlite3* db, const char* sql) {
    QueryResult result;
    sqlite3_stmt* raw = nullptr;
    result.code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    int step = SQLITE_OK;
    while (result.Ok() && (step = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        result.rows.emplace_back(text ? text : "");
    }
    if (result.Ok() && step != SQLITE_DONE)
        result.code = step;
    if (!result.Ok())
        result.message = Cause(db);
    return result;
}

bool Execute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = Cause(db);
    sqlite3_free(message);
    return false;
}

Database OpenConnection(const fs::path& path, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Database db(raw);
    if (code != SQLITE_OK) {
        error = db ? Cause(db.get()) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

// Unusable: it cannot be opened for writing here (a read-only place, a full disk); Newer: a
// later version of the game wrote it, in a form this one may misread.
enum class Verdict { Fresh, Usable, Damaged, Unusable, Newer };

struct Inspection {
    Verdict verdict;
    std::string reason;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Looks at an existing file without changing it, since it may have to be moved aside as it is.
Inspection Inspect(const fs::path& path) {
    std::error_code missing;
    if (!fs::exists(path, missing))
        return {Verdict::Fresh, {}};
    std::string error;
    const Database db = OpenConnection(path, SQLITE_OPEN_READONLY, error);
    if (!db)
        return {Verdict::Unusable, error};

    const QueryResult check = Query(db.get(), "PRAGMA quick_check");
    if (!check.Ok())
        return {IsDamage(check.code) ? Verdict::Damaged : Verdict::Unusable, check.message};
    if (check.rows != std::vector<std::string>{"ok"})
        return {Verdict::Damaged, "integrity check: " + check.rows.front()};

    const QueryResult version = Query(db.get(), "PRAGMA user_version");
    const QueryResult tables = Query(db.get(), "SELECT count(*) FROM sqlite_schema");
    if (!version.Ok() || !tables.Ok())
        return {Verdict::Unusable, version.message + tables.message};
    const int schema = std::stoi(version.rows.front());
    if (schema == 0 && tables.rows.front() == "0")
        return {Verdict::Fresh, {}};
    if (schema > kSchemaVersion)
        return {Verdict::Newer,
                "written by a newer version of the game, schema version " + std::to_string(schema)};
    if (schema == kSchemaVersion && Query(db.get(), "SELECT key, value FROM profile LIMIT 0").Ok())
        return {Verdict::Usable, {}};
    return {Verdict::Damaged, "not a profile store"};
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

constexpr std::string_view kSideFiles[] = {"-wal", "-shm"};

// "<path>.damaged-<UTC time>", with a counter added when that name is already taken.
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
    for (int copy = 2; taken(candidate); ++copy)
        candidate = base + "-" + std::to_string(copy);
    return candidate;
}

// Renames the file and its side files; returns the new name, or nullopt with `error` set.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    const fs::path target = DamagedName(path);
    std::error_code failure;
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

}  // namespace

// Folds the write-ahead log into the database file on its own thread and connection. A passive
// checkpoint takes no lock the writer waits for, so writes go on while the disk syncs.
class ProfileStore::Checkpointer {
  public:
    // Null when the second connection cannot be opened.
    static std::unique_ptr<Checkpointer> Start(sqlite3* writer, const fs::path& path,
                                               std::string& error) {
        Database db = OpenConnection(path, SQLITE_OPEN_READWRITE, error);
        // A connection finds the log only once it has read the file; before that a checkpoint
        // does nothing.
        if (db && !Execute(db.get(), "PRAGMA schema_version", error))
            db.reset();
        if (!db)
            return nullptr;
        return std::unique_ptr<Checkpointer>(new Checkpointer(writer, std::move(db), path));
    }

    ~Checkpointer() {
        sqlite3_wal_hook(writer_, nullptr, nullptr);
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void FoldAndWait() {
        std::unique_lock lock(mutex_);
        const std::uint64_t request = ++requested_;
        wake_.notify_one();
        done_.wait(lock, [&] { return completed_ >= request; });
    }

  private:
    Checkpointer(sqlite3* writer, Database db, fs::path path)
        : writer_(writer), db_(std::move(db)), path_(std::move(path)) {
        thread_ = std::thread([this] { Run(); });
        // Replaces SQLite's automatic checkpoint, which would sync the disk inside a write.
        sqlite3_wal_hook(writer_, &OnCommit, this);
    }

    // Runs on the writer's thread after each commit.
    static int OnCommit(void* self, sqlite3* writer, const char*, int logPages) {
        auto& checkpointer = *static_cast<Checkpointer*>(self);
        int& askedAt = checkpointer.askedAtLogPages_;
        if (logPages < askedAt)
            askedAt = 0;  // the log has started over
        if (logPages - askedAt >= kFoldEveryPages) {
            askedAt = logPages;
            checkpointer.Request();
        }
        checkpointer.commits_.fetch_add(1, std::memory_order_relaxed);
        // Only a fold that catches up with the writer lets the log start over, and the
        // background one always ends a few writes behind a writer that never pauses.
        if (logPages >= kLogPagesLimit) {
            // Waits for a background fold in progress, which holds SQLite's checkpoint lock.
            std::lock_guard folding(checkpointer.foldMutex_);
            sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        }
        return SQLITE_OK;
    }

    void Request() {
        {
            std::lock_guard lock(mutex_);
            ++requested_;
        }
        wake_.notify_one();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        bool behind = false;
        while (true) {
            const auto asked = [this] { return stopping_ || completed_ < requested_; };
            if (behind)
                wake_.wait_for(lock, kRetryFoldAfter, asked);
            else
                wake_.wait(lock, asked);
            if (stopping_)
                return;
            const std::uint64_t request = requested_;
            lock.unlock();
            // Writes after the last request are folded by a retry once the writer goes quiet.
            const std::uint64_t commitsBefore = commits_.load(std::memory_order_relaxed);
            behind = !Fold() || commits_.load(std::memory_order_relaxed) != commitsBefore;
            lock.lock();
            completed_ = request;
            done_.notify_all();
        }
    }

    // False when part of the log is not yet in the database file and trying again soon may
    // fold it; errors wait for the log to grow again.
    bool Fold() {
        std::lock_guard folding(foldMutex_);
        int logFrames = 0;
        int foldedFrames = 0;
        const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                   &logFrames, &foldedFrames);
        if (code == SQLITE_BUSY)  // another connection is folding it right now
            return false;
        if (code != SQLITE_OK)
            Log::ErrorLine("profile store ", path_, ": folding the write-ahead log failed (",
                           sqlite3_errmsg(db_.get()), ")");
        return code != SQLITE_OK || foldedFrames == logFrames;
    }

    sqlite3* const writer_;
    const Database db_;
    const fs::path path_;
    std::mutex mutex_;
    std::mutex foldMutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    int askedAtLogPages_ = 0;  // the writer's thread only
    std::atomic<std::uint64_t> commits_{0};
    std::uint64_t requested_ = 0;
    std::uint64_t completed_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

ProfileStore::ProfileStore(fs::path path) : path_(std::move(path)) {}

ProfileStore::~ProfileStore() = default;

std::unique_ptr<ProfileStore> ProfileStore::Open(const fs::path& path) {
    return path == kInMemory ? OpenInMemory() : OpenFile(path);
}

std::unique_ptr<ProfileStore> ProfileStore::OpenFile(const fs::path& path) {
    const auto fallBack = [&](std::string_view reason) {
        Log::ErrorLine("profile store ", path, " cannot be used (", reason,
                       "); progress of this session is kept in memory only");
        return OpenInMemory();
    };
    std::error_code failure;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), failure);
    if (failure)
        return fallBack("cannot create its directory: " + failure.message());

    // Taken before the file is looked at, so no other copy changes it meanwhile.
    ProfileLock::Attempt lock = ProfileLock::Acquire(path);
    if (lock.heldElsewhere)
        return OpenReadOnly(
            path, "another running copy of the game is using it" +
                      (lock.holder ? ", process " + std::to_string(lock.holder) : std::string()));

    // SQLite's own words for a place it cannot write in are often only "unable to open".
    const auto readOnly = [&](const std::string& error) {
        const std::string place = WhyNotWritable(path);
        return OpenReadOnly(path, place.empty() ? error : place);
    };
    const Inspection inspection = Inspect(path);
    if (inspection.verdict == Verdict::Newer)
        return fallBack(inspection.reason);
    if (inspection.verdict == Verdict::Unusable)
        return readOnly(inspection.reason);
    if (inspection.verdict == Verdict::Damaged) {
        std::string error;
        const std::optional<fs::path> movedTo = MoveAside(path, error);
        if (!movedTo)
            return fallBack("damaged, " + inspection.reason + "; " + error);
        Log::ErrorLine("profile store ", path, " is damaged (", inspection.reason,
                       "); moved it unchanged to ", *movedTo, " and started a fresh store");
    }

    std::unique_ptr<ProfileStore> store(new ProfileStore(path));
    store->lock_ = std::move(lock.lock);
    std::string error;
    if (store->Connect(inspection.verdict != Verdict::Usable, error))
        return store;
    std::error_code ignored;
    if (inspection.verdict == Verdict::Usable && fs::exists(path, ignored)) {
        store.reset();
        return readOnly(error);
    }
    return fallBack(error);
}

std::unique_ptr<ProfileStore> ProfileStore::OpenReadOnly(const fs::path& path,
                                                         const std::string& reason) {
    std::unique_ptr<ProfileStore> store(new ProfileStore(path));
    store->readOnly_ = true;
    std::string error;
    // Reading a write-ahead-log store needs its shared-memory file, which a read-only place
    // or a full disk may not give; then the file is read as it stands, without the log, which
    // a cleanly ended game has folded into it.
    bool loaded = false;
    for (const auto& [name, flags] :
         {std::pair{path.string(), SQLITE_OPEN_READONLY},
          std::pair{ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
        const Database db = OpenConnection(name, flags, error);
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
    std::unique_ptr<ProfileStore> store(new ProfileStore(fs::path(kInMemory)));
    std::string error;
    if (!store->Connect(true, error))
        Log::ErrorLine("profile store in memory: ", error, "; writes are not kept");
    return store;
}

bool ProfileStore::Connect(bool fresh, std::string& error) {
    const bool inMemory = path_ == kInMemory;
    db_ = OpenConnection(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!db_)
        return false;
    sqlite3* db = db_.get();
    // The write-ahead log is for a disk a write would wait for, and it is folded back on a
    // thread of its own; a browser's files are in memory, saved to IndexedDB after each write.
    const bool withLog = !inMemory && kCanStartThreads;
    if (withLog) {
        const QueryResult mode = Query(db, "PRAGMA journal_mode = WAL");
        if (!mode.Ok()) {
            error = mode.message;
            return false;
        }
        if (mode.rows.front() != "wal")
            Log::ErrorLine("profile store ", path_, ": this file system offers no write-ahead ",
                           "log; writes wait for the disk");
        if (!Execute(db, kFileSettings, error))
            return false;
    }
    if (fresh && !Execute(db, kCreateSchema, error))
        return false;
    if (!LoadRows(db, error))
        return false;

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
        error = Cause(db);
        return false;
    }
    upsert_.reset(raw);

    if (withLog) {
        checkpointer_ = Checkpointer::Start(db, path_, error);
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
    const Statement rows(raw);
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
        Log::ErrorLine("profile store ", path_, ": the row with key ", sqlite3_column_text(raw, 2),
                       " and value ", sqlite3_column_text(raw, 3),
                       " is not a text key with a 32-bit integer; it reads as absent");
    }
    if (step != SQLITE_DONE) {
        error = Cause(db);
        return false;
    }
    index_.clear();
    for (auto& [key, value] : values_)
        index_.emplace(key, &value);
    return true;
}

int ProfileStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = index_.find(key);
    return found == index_.end() ? defaultValue : *found->second;
}

bool ProfileStore::HasKey(std::string_view key) const {
    return index_.contains(key);
}

void ProfileStore::SetInt(std::string_view key, int value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        *found->second = value;
    } else {
        auto& [storedKey, storedValue] = *values_.emplace(key, value).first;
        index_.emplace(storedKey, &storedValue);
    }
    if (!written_.contains(key))
        written_.emplace(key);
    if (!upsert_)
        return;
    if (!Save(key, value)) {
        unsaved_.emplace(key);
        if (!saveFailing_)
            Log::ErrorLine("profile store ", path_, ": cannot save progress (", Cause(db_.get()),
                           "); what changes is kept while the game runs and saved once the file "
                           "can be written again");
        saveFailing_ = true;
        return;
    }
    unsaved_.erase(std::string(key));
    if (saveFailing_)
        SaveUnsaved();
}

bool ProfileStore::Save(std::string_view key, int value) {
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value);
    const int code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (code != SQLITE_DONE)
        return false;
    PersistUserData();
    return true;
}

void ProfileStore::SaveUnsaved() {
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        if (!Save(*it, values_.find(*it)->second))
            return;
        it = unsaved_.erase(it);
    }
    saveFailing_ = false;
    Log::Line("profile store ", path_, ": saving again; every change so far is saved");
}

void ProfileStore::Checkpoint() {
    if (checkpointer_)
        checkpointer_->FoldAndWait();
}

}  // namespace engine
