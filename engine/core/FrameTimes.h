#pragma once
// How long frames take: the real time of each frame's work (from its start to the frame
// limiter, so a capped frame's wait is not counted) and the process's CPU time per frame (every
// thread, a software GL's included, from one frame's start to the next). The latest figures are
// always there for a readout; every frame is kept only when a summary is wanted.
#include <chrono>
#include <cstdint>
#include <vector>

namespace engine {

class FrameTimes {
  public:
    struct Summary {
        std::int64_t frames = 0;
        double medianMs = 0.0;
        double p95Ms = 0.0;
        double p99Ms = 0.0;
        double cpuMsPerFrame = 0.0;
    };

    // From now on every frame is kept for Summarize.
    void KeepEveryFrame() { keep_ = true; }
    bool KeepsEveryFrame() const { return keep_; }

    // The start of a frame's work, and its end (before the limiter waits).
    void BeginFrame();
    void EndFrame();

    // The last finished frame's work, in milliseconds; 0 before the first.
    double LastMs() const { return lastMs_; }
    // The mean work of the frames of about the last half second, in milliseconds (a steadier
    // reading than any one frame); 0 until that much time has passed.
    double RecentMs() const { return recentMs_; }
    // Frames started per second of real time, over about the last half second.
    double FramesPerSecond() const { return fps_; }

    // Percentiles of the kept frames' work times and their mean CPU time; zeros when none
    // were kept.
    Summary Summarize() const;

  private:
    using SteadyClock = std::chrono::steady_clock;

    bool keep_ = false;
    SteadyClock::time_point begun_{};
    bool running_ = false;
    double lastMs_ = 0.0;
    std::vector<float> workMs_;

    // CPU time of the process at the first kept frame's start and at the latest start.
    double firstCpuSeconds_ = -1.0;
    double lastCpuSeconds_ = 0.0;
    std::int64_t cpuFrames_ = 0;  // frames between those two starts

    SteadyClock::time_point windowStart_{};
    int windowFrames_ = 0;
    double windowWorkMs_ = 0.0;  // of the window's finished frames
    double fps_ = 0.0;
    double recentMs_ = 0.0;
};

}  // namespace engine
