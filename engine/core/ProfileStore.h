#pragma once
// The player's persistent key-value store of 32-bit integers. Reads come from a cache loaded at
// open; every write goes through to an SQLite file at once, in its own transaction. The file
// runs in write-ahead-log mode with synchronous=NORMAL: a committed write survives a killed
// process (not a power cut), and no write waits for the disk. Folding the log back into the
// database file happens on a background thread, so it never stalls a frame.
//
// Bad data is never fatal and never destroyed:
// - a stored value that is not an integer, or does not fit 32 bits, is logged as an error and
//   reads as absent (GetInt gives the caller's default, HasKey is false, Values leaves it out),
//   exactly what every reader gets on a fresh install. The row stays in the file untouched
//   until the game writes that key again;
// - a file that is not a profile store or fails its integrity check is moved aside, together
//   with its -wal/-shm side files, to "<name>.damaged-<UTC time>", and a fresh store takes its
//   place;
// - a file that can be read but not written (a read-only place, a full disk, another running
//   copy of the game holding it) is read and shown: the store says once why it cannot save,
//   and what changes stays in memory;
// - a write that fails later (the disk fills up) is said once; what changes is kept and saved
//   with the next write that succeeds;
// - when the file cannot be used at all (no directory can be made for it, a newer version of
//   the game wrote it, it cannot be read), the store logs it and keeps its data in memory only.
//
// One copy of the game at a time writes a file: the store holds its lock (ProfileLock) while
// it is open.
//
// Main thread only, like every other engine call.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class ProfileLock;

// Closes SQLite handles held in unique_ptr.
struct SqliteDeleter {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
};

class ProfileStore {
  public:
    // The path of a store kept in memory only.
    static constexpr std::string_view kInMemory = ":memory:";

    // Opens or creates the store at `path` (kInMemory keeps it in memory), creating missing
    // parent directories. Always returns a working store; see above for what happens to files
    // it cannot use.
    static std::unique_ptr<ProfileStore> Open(const std::filesystem::path& path);

    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;
    ~ProfileStore();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Visible to every later read at once; on the file when it returns.
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;

    // Folds the write-ahead log into the database file and returns when that is done. The game
    // calls it at scene loads; the store also does it by itself once the log grows long.
    void Checkpoint();

    // Every readable key with its value.
    const std::map<std::string, int, std::less<>>& Values() const { return values_; }
    // The keys written since the store was opened, for run reports.
    const std::set<std::string, std::less<>>& WrittenKeys() const { return written_; }
    // Where the data lives: the opened path, or kInMemory.
    std::filesystem::path Path() const { return path_; }
    // True when the file was read but nothing is written to it.
    bool ReadOnly() const { return readOnly_; }

  private:
    class Checkpointer;

    explicit ProfileStore(std::filesystem::path path);
    static std::unique_ptr<ProfileStore> OpenFile(const std::filesystem::path& path);
    static std::unique_ptr<ProfileStore> OpenInMemory();
    // Reads the file into the cache without writing anything, saying once why (`reason`).
    static std::unique_ptr<ProfileStore> OpenReadOnly(const std::filesystem::path& path,
                                                      const std::string& reason);
    // Opens the connection, applies its settings, creates the schema when `fresh` and loads the
    // cache. On failure returns false with `error` set.
    bool Connect(bool fresh, std::string& error);
    bool LoadRows(sqlite3* db, std::string& error);
    bool Save(std::string_view key, int value);
    void SaveUnsaved();

    std::filesystem::path path_;
    bool readOnly_ = false;
    std::unique_ptr<ProfileLock> lock_;
    std::unique_ptr<sqlite3, SqliteDeleter> db_;
    std::unique_ptr<sqlite3_stmt, SqliteDeleter> upsert_;
    std::map<std::string, int, std::less<>> values_;
    // Points into values_, whose nodes never move and lose no key, so reads skip the tree walk.
    std::unordered_map<std::string_view, int*> index_;
    std::set<std::string, std::less<>> written_;
    // Keys whose last write did not reach the file; saveFailing_ while there are any.
    std::set<std::string, std::less<>> unsaved_;
    bool saveFailing_ = false;
    // Declared last: stops its thread before the connection above closes.
    std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace engine
