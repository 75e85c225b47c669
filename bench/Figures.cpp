/*
 * Runs the registered benchmarks through a reporter that keeps their results by name, then looks
 * up and prints the requested figures one by one. The reporter's console table goes to stderr,
 * which leaves stdout to the figure lines. A missing benchmark or required counter is told on
 * stderr and makes the status 1, but the figures after it are still printed.
 */
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <map>

namespace bench {
namespace {

// Keeps every run's results and still shows the usual table on stderr.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    CollectingReporter() {
        SetOutputStream(&std::cerr);
        SetErrorStream(&std::cerr);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // Aggregates (mean, median and the like) and failed runs are not kept, so a figure
            // that needs a failed benchmark is later told as one that did not run.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            Result r;
            // The adjusted time is per iteration in the benchmark's own unit; the factor brings it
            // to nanoseconds, so 2.5 ms becomes 2500000.
            r.realNs = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond   ? 1e3
                                                    : run.time_unit == benchmark::kMillisecond ? 1e6
                                                    : run.time_unit == benchmark::kSecond      ? 1e9
                                                                                          : 1.0);
            for (const auto& [name, counter] : run.counters)
                r.counters[name] = counter.value;
            // A later run under the same name, such as a repetition, replaces the earlier one.
            results[run.benchmark_name()] = r;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    struct Result {
        double realNs = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Result> results;
};

}  // namespace

// Takes a copy because nth_element reorders it. For {4, 1, 3, 2} the index is 4 / 2 = 2, which
// gives 3.
double Median(std::vector<double> samples) {
    if (samples.empty())
        return 0.0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

int RunFigures(int argc, char** argv, const std::vector<Figure>& figures) {
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    int status = 0;
    for (const auto& f : figures) {
        auto it = reporter.results.find(f.benchmark);
        if (it == reporter.results.end()) {
            std::fprintf(stderr, "figure %s: benchmark %s did not run\n", f.name.c_str(),
                         f.benchmark.c_str());
            status = 1;
            continue;
        }
        double value = it->second.realNs;
        if (!f.counter.empty()) {
            auto c = it->second.counters.find(f.counter);
            // Being optional excuses a missing counter, not a benchmark that did not run, which
            // has already failed above.
            if (c == it->second.counters.end() && f.optional) {
                std::printf("%s unavailable %s\n", f.name.c_str(), f.unit.c_str());
                continue;
            }
            if (c == it->second.counters.end()) {
                std::fprintf(stderr, "figure %s: counter %s missing\n", f.name.c_str(),
                             f.counter.c_str());
                status = 1;
                continue;
            }
            value = c->second;
        }
        // Rounded to four significant digits after scaling: 1234567 ns with a scale of 1e-6 prints
        // as 1.235.
        std::printf("%s %.4g %s%s%s\n", f.name.c_str(), value * f.scale, f.unit.c_str(),
                    f.goal.empty() ? "" : " ", f.goal.c_str());
    }
    std::fflush(stdout);
    return status;
}

}  // namespace bench
