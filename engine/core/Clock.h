#pragma once
#include <chrono>

namespace engine {

// Where a frame's real time comes from: the machine's steady clock, or a virtual clock that
// advances by a fixed frame length so that a headless run is deterministic.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the clock was made.
    virtual double Now() const = 0;
    // Called once per frame after the frame's work; a virtual clock moves on here, a real one
    // sleeps until `targetFrameSeconds` have passed since the last frame (0 = no limit).
    virtual void EndFrame(double targetFrameSeconds) = 0;
};

class SteadyClock final : public Clock {
  public:
    SteadyClock();
    double Now() const override;
    void EndFrame(double targetFrameSeconds) override;

  private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastFrameEnd_;
};

class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(double frameSeconds) : frameSeconds_(frameSeconds) {}
    double Now() const override { return now_; }
    void EndFrame(double) override { now_ += frameSeconds_; }
    double FrameSeconds() const { return frameSeconds_; }

  private:
    double frameSeconds_;
    double now_ = 0.0;
};

}  // namespace engine
