#pragma once
// The files a run writes besides the profile (its report, its sound recording, its screenshots),
// checked before the profile opens and the first frame runs: a report or recording that cannot
// be written shows at the start, not after a long run, and none may name the profile or one of
// its side files, which a file written over them would destroy.
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace app {

// Empty when the outputs are fine; else what is wrong, naming the option.
std::string CheckOutputFiles(const Options& options, const std::filesystem::path& profile);

}  // namespace app
