#pragma once
// The files of a run, checked before the first frame so that a problem shows at the start, not
// after a long run: the profile must be a regular file or not there yet (a pipe would hang the
// start), and every file the run writes (its report, recording, screenshots) must be one the game
// may write, which the player's profile and its side files never are; its log and analytics must
// at least be safe to write.
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace app {

// The player's files a run uses.
struct RunFiles {
    std::filesystem::path profile;
    std::filesystem::path log;        // empty: the log stays on the terminal
    std::filesystem::path analytics;  // empty: the events stay in memory
};

// Empty when the files are fine; else what is wrong, naming the option. The profile and the
// player's default one are protected from every output from now on.
std::string CheckRunFiles(const Options& options, const RunFiles& files);

}  // namespace app
