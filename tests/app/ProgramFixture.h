#pragma once
// Starts the game program as a person or a script would, in a folder of its own, and collects
// how it ended and what it printed.
#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

struct ProgramLaunch {
    std::vector<std::string> args;  // after the program's name
    std::filesystem::path dir;      // working directory; stdout.txt and stderr.txt land here
    // NAME=VALUE over the test's own environment; NAME= with nothing after it unsets NAME.
    std::vector<std::string> env;
    // Sent, `signalCount` times back to back, once the program has run this long.
    std::optional<double> signalAfterSeconds;
    int signal = 0;
    int signalCount = 1;
    double timeoutSeconds = 300.0;         // then it is killed and counts as hung
    rlim_t fileSizeLimit = RLIM_INFINITY;  // bytes any file the program writes may reach
    // A command the program is started through, which gets its command line as "$@".
    std::vector<std::string> wrapper;
};

struct ProgramResult {
    int exitCode = -1;  // -1: killed by a signal, or hung
    bool hung = false;
    std::string out;
    std::string errors;
};

ProgramResult RunProgram(const ProgramLaunch& launch);

}  // namespace apptest
