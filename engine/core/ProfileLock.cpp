// The desktop's lock; a browser's is BrowserProfileLock.cpp.
#ifndef __EMSCRIPTEN__

#include "engine/core/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t count = pread(fd, text, sizeof text - 1, 0);
    return count > 0 ? std::strtol(text, nullptr, 10) : 0;
}

// Whether `fd` is still the file at `path`: a holder that was closing may have removed the
// file it held after we opened it.
bool StillAt(int fd, const std::filesystem::path& path) {
    struct stat held {};
    struct stat named {};
    return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

ProfileLock::Attempt ProfileLock::Acquire(const std::filesystem::path& profile) {
    std::filesystem::path file = profile;
    file += ".lock";
    Attempt attempt;
    while (true) {
        const int fd =
            open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            attempt.failure =
                "its lock file " + file.string() + " cannot be made: " + std::strerror(errno);
            return attempt;
        }
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            close(fd);
            attempt.failure = "its lock file " + file.string() + " is not a regular file";
            return attempt;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                attempt.heldElsewhere = true;
                attempt.holder = ReadHolder(fd);
            } else {
                attempt.failure =
                    "its lock file " + file.string() + " cannot be locked: " + std::strerror(error);
            }
            close(fd);
            return attempt;
        }
        if (!StillAt(fd, file)) {
            close(fd);
            continue;
        }
        std::unique_ptr<ProfileLock> lock(new ProfileLock(std::move(file), fd));
        if (!lock->HoldDatabase(profile)) {
            // Held through another name of the same file; its holder's id is in its own lock
            // file, which is not this one.
            attempt.heldElsewhere = true;
            return attempt;
        }
        // Only for the message another copy shows; a full disk may refuse it.
        const std::string pid = std::to_string(getpid()) + "\n";
        if (ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
        }
        attempt.lock = std::move(lock);
        return attempt;
    }
}

bool ProfileLock::HoldDatabase(const std::filesystem::path& profile) {
    if (databaseFd_ >= 0 && StillAt(databaseFd_, profile))
        return true;
    // Not there yet: a fresh store, locked once it is made.
    const int fd = open(profile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(fd);
        return false;
    }
    if (databaseFd_ >= 0)
        close(databaseFd_);
    databaseFd_ = fd;
    return true;
}

ProfileLock::~ProfileLock() {
    unlink(file_.c_str());
    if (databaseFd_ >= 0)
        close(databaseFd_);
    close(fd_);
}

}  // namespace engine

#endif
