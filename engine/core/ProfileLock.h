#pragma once
// Lets one running copy of the game at a time write a profile: a lock file beside it,
// "<profile>.lock", held with flock(2) while the store is open and holding the holder's process
// id. The kernel lets go of the lock when the process ends, however it ends, so a killed game
// leaves no stale lock behind.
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
        // Not taken because no lock file can be made there (why); nobody can write there then.
        std::string failure;
    };

    static Attempt Acquire(const std::filesystem::path& profile);
    ~ProfileLock();  // removes the file, then lets go
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

  private:
    ProfileLock(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}

    std::filesystem::path file_;
    [[maybe_unused]] int fd_;  // no file is locked in a browser
};

}  // namespace engine
