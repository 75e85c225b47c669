/*
 * Reads a plain file into a string under a byte limit and words the reason when that fails.
 * ReadInputFile opens the file through Descriptor, which closes it on every way out, checks its
 * kind and size, then reads it in chunks. A failure returns false with the step and reason filled
 * in, and InputFailure::Text turns those into a message.
 */
#include "engine/core/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Sole owner of a file descriptor; copying is deleted because two owners would close the same
// number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

// A size reason is worded to follow the name directly, as in "file a.json holds more than 2 MiB".
std::string InputFailure::Text(const std::string& name) const {
    const std::string named = name.empty() ? "" : " " + name;
    switch (step) {
        case Step::Open:
            return "cannot open file" + named + ": " + reason;
        case Step::Read:
            return "cannot read file" + named + ": " + reason;
        case Step::Size:
            return "file" + named + " " + reason;
    }
    return reason;
}

bool ReadInputFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                   InputFailure& failure, BeyondLimit beyond) {
    const auto fail = [&](InputFailure::Step step, std::string reason) {
        failure = {step, std::move(reason)};
        return false;
    };
    // Without O_NONBLOCK, opening a pipe that has no writer would hang before the file's kind can
    // be checked.
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (in.Get() < 0)
        return fail(InputFailure::Step::Open, std::strerror(errno));
    struct stat info {};
    if (fstat(in.Get(), &info) != 0)
        return fail(InputFailure::Step::Read, std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return fail(InputFailure::Step::Open, "it is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return fail(InputFailure::Step::Open, "it is not a plain file");
    const auto tooLarge = [&] {
        return fail(InputFailure::Step::Size,
                    "holds more than " + (maxBytes >= (1u << 20) && maxBytes % (1u << 20) == 0
                                              ? std::to_string(maxBytes >> 20) + " MiB"
                                              : std::to_string(maxBytes) + " bytes"));
    };
    if (beyond == BeyondLimit::Refuse && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return tooLarge();
    // Earlier failures leave the caller's bytes untouched; a failure from here on can leave a
    // partial read in them.
    bytes.clear();
    char buffer[1 << 16];
    while (bytes.size() < maxBytes || beyond == BeyondLimit::Refuse) {
        // With Stop and a limit of 100000, the first read asks for 65536 bytes and, if filled, the
        // next for 34464, which ends the loop. Refuse asks for full chunks so that it notices data
        // past the limit.
        const std::uintmax_t room =
            beyond == BeyondLimit::Stop ? maxBytes - bytes.size() : sizeof buffer;
        const ssize_t count =
            read(in.Get(), buffer,
                 static_cast<std::size_t>(std::min<std::uintmax_t>(room, sizeof buffer)));
        // A signal interrupted the read before any data came, so it is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return fail(InputFailure::Step::Read, std::strerror(errno));
        if (count == 0)
            break;
        // The file may have grown since it was measured.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes)
            return tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace engine
