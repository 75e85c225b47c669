/*
 * Writes output files while keeping them off the player profile, links, devices and pipes. Each
 * target goes through CheckOutput, which compares it with the protected profiles both by file
 * identity and by folder and name. OutputFile collects its bytes in a temporary file and puts it
 * in place of the target only in Commit, so a failed or abandoned output leaves the old file as it
 * was. AppendFile writes straight to its target and therefore checks again what it opened. In
 * both, the first error sticks and stops later writes.
 */
#include "engine/core/SafeOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Device and inode together name a file whatever path leads to it, so a hard link to the profile
// is recognised too.
struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}

// Where a file is or would be: its folder, resolved, and its name in it.
struct Place {
    Identity folder;
    std::string name;
    bool operator==(const Place&) const = default;
};

fs::path FolderOf(const fs::path& file) {
    // A bare name such as "run.log" has no parent path, and an empty path cannot be passed to
    // stat, so the current folder stands in.
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::optional<Place> PlaceOf(const fs::path& file) {
    struct stat folder {};
    // Follows links in the folder part, so two spellings of one folder give equal places. No place
    // exists when the folder does not.
    if (stat(FolderOf(file).c_str(), &folder) != 0)
        return std::nullopt;
    return Place{IdentityOf(folder), file.filename().string()};
}

// Guards gProtected, which ProtectFromOutputs may extend while another thread checks an output.
std::mutex gProtectedMutex;
std::vector<fs::path> gProtected;

// SQLite keeps a -journal instead of the -wal where it has no write-ahead log.
constexpr const char* kProfileSideFiles[] = {"", "-wal", "-shm", "-journal", ".lock"};

// Every file of every protected profile, by what is there and by where it would be.
struct ProtectedFiles {
    std::vector<Identity> files;
    std::vector<Place> places;

    static ProtectedFiles Now() {
        std::vector<fs::path> profiles;
        {
            // The list is copied so that the lock is not held during the file system calls below.
            std::lock_guard lock(gProtectedMutex);
            profiles = gProtected;
        }
        ProtectedFiles result;
        for (const fs::path& profile : profiles) {
            std::error_code ignored;
            // The path as given and its resolved form can lie in different folders when the
            // profile is a link, and side files may stand beside either. A path that cannot be
            // resolved comes back empty and is skipped.
            for (const fs::path& base : {profile, fs::weakly_canonical(profile, ignored)}) {
                if (base.empty())
                    continue;
                for (const char* side : kProfileSideFiles) {
                    fs::path file = base;
                    file += side;
                    struct stat info {};
                    if (stat(file.c_str(), &info) == 0)
                        result.files.push_back(IdentityOf(info));
                    // Recorded even when the file does not exist yet, since a side file such as
                    // "-wal" may appear later.
                    if (std::optional<Place> place = PlaceOf(file))
                        result.places.push_back(*place);
                }
            }
        }
        return result;
    }

    bool Holds(const Identity& file) const {
        return std::find(files.begin(), files.end(), file) != files.end();
    }
    bool Holds(const Place& place) const {
        return std::find(places.begin(), places.end(), place) != places.end();
    }
};

std::string NamesProfile(const fs::path& target) {
    return target.string() + " names the player profile, which it would overwrite";
}

std::string CannotWrite(const fs::path& target, int error) {
    return target.string() + " cannot be written: " + std::strerror(error);
}

// A name for the temporary file beside `target` that nothing else uses.
fs::path TemporaryName(const fs::path& target) {
    // The process id separates running copies and the counter separates files within one. A name
    // that is taken all the same is caught when it is created, and another is tried.
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path name = target;
    name += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(stamp % 1000000);
    return name;
}

}  // namespace

void ProtectFromOutputs(const fs::path& profile) {
    std::lock_guard lock(gProtectedMutex);
    if (std::find(gProtected.begin(), gProtected.end(), profile) == gProtected.end())
        gProtected.push_back(profile);
}

std::string CheckOutputIsSafe(const fs::path& target) {
    if (target.empty() || !target.has_filename())
        return "'" + target.string() + "' is not a file name";
    const ProtectedFiles protectedFiles = ProtectedFiles::Now();
    struct stat info {};
    // lstat looks at the link itself; stat would report the file behind it and the link test could
    // never match.
    if (lstat(target.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return target.string() + " is a symbolic link; no output is written through one";
        if (S_ISDIR(info.st_mode))
            return CannotWrite(target, EISDIR);
        if (!S_ISREG(info.st_mode))
            return target.string() +
                   " is not a regular file (a pipe, a device or a socket); no output goes there";
        if (protectedFiles.Holds(IdentityOf(info)))
            return NamesProfile(target);
    }
    // Catches a target that does not exist yet, where there is no inode to compare:
    // "<profile>-shm" is refused even before SQLite creates it.
    const std::optional<Place> place = PlaceOf(target);
    if (place && protectedFiles.Holds(*place))
        return NamesProfile(target);
    return {};
}

std::string CheckOutput(const fs::path& target) {
    if (std::string why = CheckOutputIsSafe(target); !why.empty())
        return why;
    struct stat info {};
    // A target that does not exist is fine, as it will be created; any other failure means it
    // cannot be reached.
    if (lstat(target.c_str(), &info) != 0 && errno != ENOENT)
        return CannotWrite(target, errno);
    const fs::path folder = FolderOf(target);
    struct stat folderInfo {};
    if (stat(folder.c_str(), &folderInfo) != 0)
        return CannotWrite(target, errno);
    if (!S_ISDIR(folderInfo.st_mode))
        return CannotWrite(target, ENOTDIR);
    // The folder must be writable, not just the target, because the temporary file is created
    // there and renamed.
    if (access(folder.c_str(), W_OK) != 0)
        return CannotWrite(target, errno);
    return {};
}

// --- OutputFile --------------------------------------------------------------------------------

OutputFile::OutputFile(fs::path target) : target_(std::move(target)) {
    error_ = CheckOutput(target_);
    if (!Ok())
        return;
#if defined(O_TMPFILE) && !defined(__EMSCRIPTEN__)
    // A nameless file vanishes when its descriptor closes, even if the process is killed, so no
    // leftovers remain. O_EXCL must not be added here: it would forbid the linkat in Commit.
    fd_ = open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0)
        return;
#endif
    // A file system without nameless files (or a browser's): the temporary file has a name from
    // the start.
    while (fd_ < 0) {
        tempName_ = TemporaryName(target_);
        // O_EXCL guarantees a new file; a taken name gives EEXIST and the loop tries the next one.
        fd_ = open(tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            tempName_.clear();
            Fail(CannotWrite(target_, errno));
            return;
        }
    }
}

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Fail(std::string why) {
    // Keeps the first cause, since later failures usually only follow from it.
    if (error_.empty())
        error_ = std::move(why);
    Discard();
    return false;
}

void OutputFile::Discard() {
    // Safe to repeat: the descriptor and the name are reset once dealt with, so the destructor
    // finds nothing to do after Fail or a successful Commit.
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    if (!tempName_.empty())
        unlink(tempName_.c_str());
    tempName_.clear();
}

bool OutputFile::Write(std::string_view bytes) {
    while (Ok() && !bytes.empty()) {
        const ssize_t count = write(fd_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 sets no errno, so it is reported as a full disk instead of with a stale
        // error.
        if (count <= 0)
            return Fail(CannotWrite(target_, count < 0 ? errno : ENOSPC));
        // A write may take only part: if 4 of 10 bytes are accepted, the loop goes on with the
        // other 6.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return Ok();
}

bool OutputFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
    while (Ok() && !bytes.empty()) {
        // pwrite leaves the file position alone, so a later Write continues where the last one
        // ended. This needs a descriptor without O_APPEND, with which Linux would append and
        // ignore the offset.
        const ssize_t count = pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return Fail(CannotWrite(target_, count < 0 ? errno : ENOSPC));
        bytes.remove_prefix(static_cast<std::size_t>(count));
        offset += static_cast<std::uint64_t>(count);
    }
    return Ok();
}

bool OutputFile::Commit() {
    if (!Ok())
        return false;
    // The protected files may have changed since the start, a long recording ago.
    if (std::string why = CheckOutput(target_); !why.empty())
        return Fail(std::move(why));
    // A nameless file first gets a temporary name, because linkat cannot replace an existing
    // target while rename can. A file that had a name from the start skips this loop.
    while (tempName_.empty()) {
        const fs::path name = TemporaryName(target_);
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            tempName_ = name;
        else if (errno != EEXIST)
            return Fail(CannotWrite(target_, errno));
    }
    // Closing can report a write error that was held back, so it comes before the rename. fd_ is
    // reset first so that Discard does not close the same number twice.
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0)
        return Fail(CannotWrite(target_, errno));
    // Both names are in one folder, so the rename swaps the file in one step and readers see
    // either the old content or the whole new one.
    if (rename(tempName_.c_str(), target_.c_str()) != 0)
        return Fail(CannotWrite(target_, errno));
    tempName_.clear();
    return true;
}

bool WriteOutputFile(const fs::path& target, std::string_view bytes, std::string& why) {
    OutputFile file(target);
    if (file.Write(bytes) && file.Commit())
        return true;
    why = file.Error();
    return false;
}

// --- AppendFile --------------------------------------------------------------------------------

void RotateWhenFull(const fs::path& file, std::uintmax_t limit) {
    struct stat info {};
    // With a limit of 1000 a file of 999 bytes stays and one of 1000 is moved to ".1", replacing
    // the previous one there. If that name is refused, the file simply keeps growing.
    if (lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) < limit)
        return;
    fs::path previous = file;
    previous += ".1";
    if (CheckOutput(previous).empty())
        rename(file.c_str(), previous.c_str());
}

AppendFile::AppendFile(fs::path target) : target_(std::move(target)) {
    error_ = CheckOutput(target_);
    if (!Ok())
        return;
    // O_NOFOLLOW and O_NONBLOCK cover a target swapped after the check: a link is refused, and a
    // pipe without a reader fails instead of hanging.
    fd_ = open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               0666);
    if (fd_ < 0) {
        error_ = CannotWrite(target_, errno);
        return;
    }
    // What was checked by name is checked again by what was opened.
    struct stat info {};
    if (fstat(fd_, &info) != 0)
        error_ = CannotWrite(target_, errno);
    else if (!S_ISREG(info.st_mode))
        error_ = target_.string() + " is not a regular file; no output goes there";
    else if (ProtectedFiles::Now().Holds(IdentityOf(info)))
        error_ = NamesProfile(target_);
    if (!Ok()) {
        close(fd_);
        fd_ = -1;
    }
}

AppendFile::~AppendFile() {
    if (fd_ >= 0)
        close(fd_);
}

bool AppendFile::Write(std::string_view bytes) {
    while (Ok() && !bytes.empty()) {
        const ssize_t count = write(fd_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // Bytes already appended stay in the file; the error makes every later Write return
            // false without trying.
            error_ = CannotWrite(target_, count < 0 ? errno : ENOSPC);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return Ok();
}

}  // namespace engine
