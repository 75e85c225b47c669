/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents on destruction. An exclusive flock on the open folder marks it as in use; the system
 * drops that lock when a process dies, so the next constructor with the same prefix can sweep what
 * was left behind.
 */
#include "engine/core/ScratchFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// mkdtemp needs exactly these six characters at the end; RemoveStale uses their count to recognise
// names.
constexpr std::string_view kUnique = "XXXXXX";

int OpenFolder(const fs::path& path) {
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Whether `fd` is still the folder at `path`: a sweep may have removed it meanwhile.
bool StillAt(int fd, const fs::path& path) {
    struct stat held {};
    struct stat named {};
    return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& prefix) {
    RemoveStale(prefix);
    const fs::path temp = fs::temp_directory_path();
    // Another process may sweep the new folder before it is locked. StillAt then fails and the
    // loop makes another.
    while (fd_ < 0) {
        std::string pattern = (temp / (prefix + "-" + std::string(kUnique))).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error(temp.string() + ": cannot make a folder " + prefix +
                                     "-...: " + std::strerror(errno));
        const int fd = OpenFolder(pattern);
        // A sweep holds the lock only while it removes what it found unheld.
        if (fd >= 0 && flock(fd, LOCK_EX) == 0 && StillAt(fd, pattern)) {
            path_ = pattern;
            fd_ = fd;
        } else if (fd >= 0) {
            close(fd);
        } else {
            throw std::runtime_error(pattern +
                                     ": cannot open the folder just made: " + std::strerror(errno));
        }
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Removed before the lock is released, so no sweep meets it half deleted and unheld.
    fs::remove_all(path_, ignored);
    close(fd_);
}

void ScratchFolder::RemoveStale(const std::string& prefix) {
    std::error_code failure;
    const fs::path temp = fs::temp_directory_path(failure);
    if (failure)
        return;
    const std::string start = prefix + "-";
    for (const fs::directory_entry& entry : fs::directory_iterator(temp, failure)) {
        const fs::path& path = entry.path();
        const std::string name = path.filename().string();
        // With the prefix "game", "game-ab12CD" has the required 11 characters and "game-logs"
        // does not.
        if (!name.starts_with(start) || name.size() != start.size() + kUnique.size())
            continue;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
            continue;
        const int fd = OpenFolder(path);
        if (fd < 0)
            continue;
        // The lock attempt does not wait: failing means a running process holds the folder, which
        // is left alone.
        if (StillAt(fd, path) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        close(fd);
    }
}

}  // namespace engine
