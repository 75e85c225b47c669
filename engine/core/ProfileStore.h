#pragma once
// The player's persistent key-value store of 32-bit integers. Reads come from a cache loaded at
// open; every write goes through to an SQLite file at once, in its own transaction, or with the
// other writes of a Transaction in one. The file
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
//   the game wrote it, it cannot be read, it is not a regular file), the store logs it and keeps
//   its data in memory only. Nothing it opens can block: a FIFO at the path is refused.
//
// One copy of the game at a time writes a file, whatever path names it: the store holds its
// lock (ProfileLock) while it is open, and a lock that cannot be taken means read-only. No
// output of the process may land on the file (ProtectFromOutputs).
//
// Main thread only, like every other engine call.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Sqlite.h"

namespace engine {

class ProfileCheckpointer;
class ProfileLock;

class ProfileStore {
  public:
    // Writes made while one lives reach the file together, in one transaction, when the
    // outermost one ends: progress made of several keys (a vehicle owned and paid for) is saved
    // whole or not at all. Reads see each write at once, as ever.
    class Transaction {
      public:
        explicit Transaction(ProfileStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        ProfileStore& store_;
    };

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
    // Visible to every later read at once; on the file when it returns, or when the open
    // Transaction ends.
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
    // `path` as given, `file` what it resolves to (the same for a store in memory).
    ProfileStore(std::filesystem::path path, std::filesystem::path file);
    static std::unique_ptr<ProfileStore> OpenFile(const std::filesystem::path& path);
    static std::unique_ptr<ProfileStore> OpenInMemory();
    // Reads the file into the cache without writing anything, saying once why (`reason`).
    static std::unique_ptr<ProfileStore> OpenReadOnly(const std::filesystem::path& path,
                                                      const std::filesystem::path& file,
                                                      const std::string& reason);
    // Opens the connection, applies its settings, creates the schema when `fresh` and loads the
    // cache. On failure returns false with `error` set.
    bool Connect(bool fresh, std::string& error);
    bool LoadRows(sqlite3* db, std::string& error);
    // Writes every unsaved key in one transaction; says once when that fails.
    void SaveUnsaved();
    bool SaveTogether(std::string& cause);
    bool Save(std::string_view key, int value);

    std::filesystem::path path_;
    std::filesystem::path file_;
    bool readOnly_ = false;
    std::unique_ptr<ProfileLock> lock_;
    SqliteDatabase db_;
    SqliteStatement upsert_;
    std::map<std::string, int, std::less<>> values_;
    // Points into values_, whose nodes never move and lose no key, so reads skip the tree walk.
    std::unordered_map<std::string_view, int*> index_;
    std::set<std::string, std::less<>> written_;
    // Keys whose last write has not reached the file: written in an open transaction, or
    // failed (saveFailing_ then).
    std::set<std::string, std::less<>> unsaved_;
    bool saveFailing_ = false;
    int openTransactions_ = 0;
    // Declared last: stops its thread before the connection above closes.
    std::unique_ptr<ProfileCheckpointer> checkpointer_;
};

}  // namespace engine
