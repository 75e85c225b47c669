#include "app/OutputFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {
namespace {

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code failure;
    if (fs::equivalent(a, b, failure))  // both there: links and other names of one file
        return true;
    const fs::path left = fs::weakly_canonical(fs::absolute(a, failure), failure);
    const fs::path right = fs::weakly_canonical(fs::absolute(b, failure), failure);
    return !failure && left == right;
}

bool NamesProfile(const fs::path& file, const fs::path& profile) {
    for (const char* side : {"", "-wal", "-shm", ".lock"}) {
        fs::path part = profile;
        part += side;
        if (SameFile(file, part))
            return true;
    }
    return false;
}

// Empty when `file`, given with `option`, may be written; else what is wrong.
std::string CheckWritable(const std::string& option, const std::string& file,
                          const fs::path& profile) {
    if (NamesProfile(file, profile))
        return option + " " + file + " names the player profile, which it would overwrite";
    // Opened without changing what it holds; non-blocking, so that a pipe cannot stall it.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0)
        return option + " " + file + " cannot be written: " + std::strerror(errno);
    close(fd);
    return {};
}

}  // namespace

std::string CheckOutputFiles(const Options& options, const fs::path& profile) {
    if (!options.report.empty())
        if (std::string fault = CheckWritable("--report", options.report, profile); !fault.empty())
            return fault;
    if (!options.audioOut.empty())
        if (std::string fault = CheckWritable("--audio-out", options.audioOut, profile);
            !fault.empty())
            return fault;
    for (const ScreenshotRequest& shot : options.screenshots)
        if (NamesProfile(shot.file, profile))
            return "--screenshot-at " + shot.file +
                   " names the player profile, which the picture would overwrite";
    return {};
}

}  // namespace app
