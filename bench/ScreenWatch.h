#pragma once
// Watches what an X display shows while a program starts: the picture is read every few
// milliseconds, and a program's start is over once its picture holds still. Two programs
// started this way on the same display are timed the same way, whatever they draw with.
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct StartWatch {
    bool started = false;
    // Seconds from the start to the last change of the picture before it held still; empty
    // when it never held still, or the program ended first.
    std::optional<double> settledAfter;
    std::string problem;  // why there is no figure
};

// Starts `args` (args[0] is the program, `environment` entries replace this process's by
// name) on the display of $DISPLAY, watches the screen until the picture has held still for
// `stillSeconds` (or `limitSeconds` have passed), then stops the program.
StartWatch WatchStart(const std::vector<std::string>& args,
                      const std::vector<std::string>& environment, double stillSeconds,
                      double limitSeconds);

}  // namespace bench
