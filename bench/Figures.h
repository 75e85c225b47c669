#pragma once
// Turns Google Benchmark results into the project's figure lines: NAME VALUE UNIT GOAL.
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;       // e.g. "core.dispatch_ns"
    std::string benchmark;  // the benchmark's name as registered
    std::string counter;    // a user counter; empty for real time per iteration in ns
    std::string unit;
    std::string goal;  // e.g. "<=50"; empty: a figure without a goal
    double scale = 1.0;
    // A figure the benchmark may leave out (a peer that could not be measured): printed as
    // "NAME unavailable UNIT", without failing the run.
    bool optional = false;
};

// The middle value of the samples (the upper one of an even count); 0 with none.
double Median(std::vector<double> samples);

// Runs the registered benchmarks with their console output on stderr, then prints one line
// per figure on stdout. Returns 1 when a figure's benchmark did not run.
int RunFigures(int argc, char** argv, const std::vector<Figure>& figures);

}  // namespace bench
