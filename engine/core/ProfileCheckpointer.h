#pragma once
// Folds a profile's write-ahead log into its database file on a thread and connection of its
// own. A passive checkpoint takes no lock the writer waits for, so writes go on while the disk
// syncs; SQLite's automatic checkpoint, which would sync the disk inside a write, is replaced.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Sqlite.h"

namespace engine {

class ProfileCheckpointer {
  public:
    // Watches the commits of `writer` on `path`; null with `error` when the second connection
    // cannot be opened.
    static std::unique_ptr<ProfileCheckpointer> Start(sqlite3* writer,
                                                      const std::filesystem::path& path,
                                                      std::string& error);
    ~ProfileCheckpointer();
    ProfileCheckpointer(const ProfileCheckpointer&) = delete;
    ProfileCheckpointer& operator=(const ProfileCheckpointer&) = delete;

    // Folds the log and returns when that is done.
    void FoldAndWait();

  private:
    ProfileCheckpointer(sqlite3* writer, SqliteDatabase db, std::filesystem::path path);

    // Runs on the writer's thread after each commit.
    static int OnCommit(void* self, sqlite3* writer, const char*, int logPages);
    void Request();
    void Run();
    bool Fold();

    sqlite3* const writer_;
    const SqliteDatabase db_;
    const std::filesystem::path path_;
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

}  // namespace engine
