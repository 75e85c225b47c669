#include "engine/core/ProfileCheckpointer.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Each write adds about one page to the log; the background thread folds it each time it has
// grown by this many.
constexpr int kFoldEveryPages = 256;
// The log can only start over once a fold has caught up with the writer, so a fold that ended
// behind is repeated after this pause.
constexpr auto kRetryFoldAfter = std::chrono::milliseconds(100);
// Only a writer that never pauses for as long as a fold takes gets the log this long; then it
// folds the log itself, waiting for the disk once, rather than let it grow without end.
constexpr int kLogPagesLimit = 16384;

}  // namespace

std::unique_ptr<ProfileCheckpointer> ProfileCheckpointer::Start(sqlite3* writer,
                                                                const std::filesystem::path& path,
                                                                std::string& error) {
    SqliteDatabase db = SqliteOpen(path, SQLITE_OPEN_READWRITE, error);
    // A connection finds the log only once it has read the file; before that a checkpoint does
    // nothing.
    if (db && !SqliteExecute(db.get(), "PRAGMA schema_version", error))
        db.reset();
    if (!db)
        return nullptr;
    return std::unique_ptr<ProfileCheckpointer>(
        new ProfileCheckpointer(writer, std::move(db), path));
}

ProfileCheckpointer::ProfileCheckpointer(sqlite3* writer, SqliteDatabase db,
                                         std::filesystem::path path)
    : writer_(writer), db_(std::move(db)), path_(std::move(path)) {
    thread_ = std::thread([this] { Run(); });
    sqlite3_wal_hook(writer_, &OnCommit, this);
}

ProfileCheckpointer::~ProfileCheckpointer() {
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ProfileCheckpointer::FoldAndWait() {
    std::unique_lock lock(mutex_);
    const std::uint64_t request = ++requested_;
    wake_.notify_one();
    done_.wait(lock, [&] { return completed_ >= request; });
}

int ProfileCheckpointer::OnCommit(void* self, sqlite3* writer, const char*, int logPages) {
    auto& checkpointer = *static_cast<ProfileCheckpointer*>(self);
    int& askedAt = checkpointer.askedAtLogPages_;
    if (logPages < askedAt)
        askedAt = 0;  // the log has started over
    if (logPages - askedAt >= kFoldEveryPages) {
        askedAt = logPages;
        checkpointer.Request();
    }
    checkpointer.commits_.fetch_add(1, std::memory_order_relaxed);
    // Only a fold that catches up with the writer lets the log start over, and the background
    // one always ends a few writes behind a writer that never pauses.
    if (logPages >= kLogPagesLimit) {
        // Waits for a background fold in progress, which holds SQLite's checkpoint lock.
        std::lock_guard folding(checkpointer.foldMutex_);
        sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    }
    return SQLITE_OK;
}

void ProfileCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        ++requested_;
    }
    wake_.notify_one();
}

void ProfileCheckpointer::Run() {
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

// False when part of the log is not yet in the database file and trying again soon may fold
// it; errors wait for the log to grow again.
bool ProfileCheckpointer::Fold() {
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

}  // namespace engine
