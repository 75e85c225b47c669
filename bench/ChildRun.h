#pragma once
// Runs a program to its end (or stops it after a while) and reads what the kernel counted for
// it: its peak resident memory and CPU time. Linux counts a child's peak from this process's
// memory at the moment it was started, so a figure at or below this process's own peak says
// nothing and is reported as hidden.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool started = false;
    // Exited with status 0; or, asked to be stopped after a while, still ran then (a program
    // that ends by itself before, say for want of a display, measured nothing).
    bool finished = false;
    bool peakHidden = false;  // the child's peak is not above this process's own
    double peakMb = 0.0;      // MiB
    double cpuSeconds = 0.0;  // user and system
    std::string problem;      // why it did not start or finish
};

// A program started and left running; its standard output goes nowhere.
struct SpawnedChild {
    pid_t pid = 0;  // 0 when it could not be started
    // Whether it has ended (it is reaped by Stop).
    bool Ended() const;
    // Asks it to stop (SIGINT) and waits until it has.
    void Stop() const;
};

// `args[0]` is the program; `environment` entries ("NAME=value") replace those of this
// process by name.
SpawnedChild Spawn(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {});

// `args[0]` is the program. `environment` entries ("NAME=value") replace those of this process
// by name. `stopAfterSeconds`: the child is asked to stop (SIGINT) then. Its standard output
// goes nowhere.
ChildRun RunChild(const std::vector<std::string>& args,
                  const std::vector<std::string>& environment = {},
                  std::optional<double> stopAfterSeconds = std::nullopt);

// The game program, which sits next to the benchmarks' folder in the build tree.
std::filesystem::path GameProgram();

}  // namespace bench
