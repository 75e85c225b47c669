#include "app/OutputFiles.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

#include "app/Paths.h"
#include "engine/core/SafeOutput.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Empty when `profile` is a regular file, a link to one, or nothing yet.
std::string WhyNotAProfile(const fs::path& profile) {
    struct stat info {};
    if (stat(profile.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    const char* what = S_ISDIR(info.st_mode)    ? "a folder"
                       : S_ISFIFO(info.st_mode) ? "a pipe (FIFO)"
                                                : "not a regular file";
    return profile.string() + " is " + what + ", not a profile";
}

}  // namespace

std::string CheckRunFiles(const Options& options, const RunFiles& files) {
    const std::string profileOption = options.profile.empty() ? "the profile" : "--profile";
    if (std::string why = WhyNotAProfile(files.profile); !why.empty())
        return profileOption + " " + why;
    engine::ProtectFromOutputs(files.profile);
    engine::ProtectFromOutputs(DefaultProfile());
    // A log or analytics file the game cannot keep is only said; one that would be unsafe stops
    // the run.
    for (const auto& [what, file] :
         {std::pair{"the log file ", files.log}, std::pair{"the analytics file ", files.analytics}})
        if (const std::string why = file.empty() ? "" : engine::CheckOutputIsSafe(file);
            !why.empty())
            return what + why;
    std::vector<std::pair<std::string, fs::path>> outputs;
    if (!options.report.empty())
        outputs.emplace_back("--report", options.report);
    if (!options.audioOut.empty())
        outputs.emplace_back("--audio-out", options.audioOut);
    for (const ScreenshotRequest& shot : options.screenshots)
        outputs.emplace_back("--screenshot-at", shot.file);
    for (const auto& [option, file] : outputs)
        if (const std::string why = engine::CheckOutput(file); !why.empty())
            return option + " " + why;
    return {};
}

}  // namespace app
