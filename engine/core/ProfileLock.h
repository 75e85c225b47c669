#pragma once
// Lets one running copy of the game at a time write a profile, whatever path names it: a lock
// file beside the file the path resolves to, "<resolved>.lock", which every symbolic link to it
// shares, and a lock on the database file itself, which its hard links share. Both are flock(2)
// locks, which the kernel lets go of when the process ends, however it ends, so a killed game
// leaves no stale lock behind. The lock file holds the holder's process id, for the message
// another copy shows.
//
// In a browser each tab has a copy of the files of its own, so a file cannot lock them: the page
// holds a lock across tabs (web/profile-writer.js) before the game starts, and the tab that did
// not get it is the other running copy. No lock file is made there.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class ProfileLock {
  public:
    struct Attempt {
        std::unique_ptr<ProfileLock> lock;  // null when not taken
        // Not taken because another process holds it; its id, or 0 when it is not known.
        bool heldElsewhere = false;
        long holder = 0;
        // Not taken because the lock cannot be made there (why); nobody may write there then.
        std::string failure;
    };

    // `profile` is the resolved path of the store; it need not exist yet.
    static Attempt Acquire(const std::filesystem::path& profile);
    // Locks the database file now at `profile` (made or replaced since Acquire), letting go of
    // the one before; false when another process holds it.
    bool HoldDatabase(const std::filesystem::path& profile);
    ~ProfileLock();  // removes the lock file, then lets go
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

  private:
    ProfileLock(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}

    std::filesystem::path file_;
    // No file is locked in a browser.
    [[maybe_unused]] int fd_;
    [[maybe_unused]] int databaseFd_ = -1;
};

}  // namespace engine
