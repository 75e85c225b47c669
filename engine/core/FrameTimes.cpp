/*
 * Measures frames between paired BeginFrame and EndFrame calls. Each start counts towards a window
 * that yields the frame rate and mean work once it is full, then begins anew. While frames are
 * kept, work times and CPU readings also accumulate for Summarize, which sorts a copy.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The value below which `share` of the sorted samples lie (nearest rank).
double Percentile(const std::vector<float>& sorted, double share) {
    // Needs at least one sample. With 5 samples and a share of 0.5, 2.5 rounds up to rank 3, index
    // 2.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

constexpr std::chrono::milliseconds kFpsWindow{500};

}  // namespace

void FrameTimes::BeginFrame() {
    begun_ = SteadyClock::now();
    running_ = true;
    if (windowFrames_ == 0)
        windowStart_ = begun_;
    ++windowFrames_;
    if (const auto span = begun_ - windowStart_; span >= kFpsWindow) {
        // n starts enclose n - 1 whole frames: 26 starts over 500 ms give 25 / 0.5 = 50. The
        // current start then opens the next window, so it counts as 1.
        fps_ = (windowFrames_ - 1) / std::chrono::duration<double>(span).count();
        recentMs_ = windowWorkMs_ / (windowFrames_ - 1);
        windowStart_ = begun_;
        windowFrames_ = 1;
        windowWorkMs_ = 0.0;
    }
    if (!keep_)
        return;
    lastCpuSeconds_ = ProcessCpuSeconds();
    // The first reading is only a baseline; the negative value marks it as not yet taken.
    if (firstCpuSeconds_ < 0.0)
        firstCpuSeconds_ = lastCpuSeconds_;
    else
        ++cpuFrames_;
}

void FrameTimes::EndFrame() {
    if (!running_)
        return;
    // Cleared so that a second EndFrame cannot count the same work twice.
    running_ = false;
    lastMs_ = std::chrono::duration<double, std::milli>(SteadyClock::now() - begun_).count();
    windowWorkMs_ += lastMs_;
    if (keep_)
        workMs_.push_back(static_cast<float>(lastMs_));
}

FrameTimes::Summary FrameTimes::Summarize() const {
    Summary summary;
    if (workMs_.empty())
        return summary;
    std::vector<float> sorted = workMs_;
    std::sort(sorted.begin(), sorted.end());
    summary.frames = static_cast<std::int64_t>(sorted.size());
    summary.medianMs = Percentile(sorted, 0.5);
    summary.p95Ms = Percentile(sorted, 0.95);
    summary.p99Ms = Percentile(sorted, 0.99);
    if (cpuFrames_ > 0)
        summary.cpuMsPerFrame = (lastCpuSeconds_ - firstCpuSeconds_) * 1e3 / cpuFrames_;
    return summary;
}

}  // namespace engine
