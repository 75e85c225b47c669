#pragma once
// The clock of a run in a window: the machine's own, which a replay being watched slows down,
// speeds up or holds still, and races through when it seeks: then every frame is as long as the
// engine takes at once, and none waits for the frame limiter.
#include <memory>

#include "engine/core/Clock.h"

namespace app {

class ReplayClock final : public engine::Clock {
  public:
    explicit ReplayClock(std::unique_ptr<engine::Clock> machine);

    double Now() const override { return now_; }
    void EndFrame(double targetFrameSeconds) override;

    // How many seconds go by for each second of the machine's: 1 normally, 0 holds time still.
    void SetRate(double rate) { rate_ = rate < 0.0 ? 0.0 : rate; }
    double Rate() const { return rate_; }
    // While racing, each frame is `frameSeconds` long whatever time it took.
    void Race(double frameSeconds) { raceFrame_ = frameSeconds; }
    void StopRacing() { raceFrame_ = 0.0; }
    bool Racing() const { return raceFrame_ > 0.0; }

  private:
    std::unique_ptr<engine::Clock> machine_;
    double rate_ = 1.0;
    double raceFrame_ = 0.0;
    double now_ = 0.0;
    double machineThen_ = 0.0;
};

}  // namespace app
