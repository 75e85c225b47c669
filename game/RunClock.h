#pragma once
// The clock a level run is timed by. It counts physics steps, so a run and its replay read the
// same to the step whatever the frame rate: it starts when the countdown says "Go" and stops for
// good at the step the run is decided (the finish line, a wreck, an empty tank).
#include <cmath>

namespace game {

class RunClock {
  public:
    RunClock() = default;
    // `countdownSteps`: the physics steps from the level start to "Go".
    explicit RunClock(int countdownSteps) : countdownSteps_(countdownSteps) {}

    // One physics step of the level; `decided`: the run was decided before this step.
    void Step(bool decided) {
        if (stopped_)
            return;
        if (decided) {
            stopped_ = true;
            return;
        }
        if (++levelSteps_ > countdownSteps_)
            ++runSteps_;
    }

    // "Go" has come.
    bool Started() const { return levelSteps_ > countdownSteps_; }
    bool Stopped() const { return stopped_; }
    // The steps run since "Go", frozen once the run is decided.
    int Steps() const { return runSteps_; }
    double Seconds(double stepSeconds) const { return runSteps_ * stepSeconds; }
    // Whole milliseconds, as records keep them.
    static int Milliseconds(int steps, double stepSeconds) {
        return static_cast<int>(std::lround(steps * stepSeconds * 1000.0));
    }

  private:
    int countdownSteps_ = 0;
    int levelSteps_ = 0;
    int runSteps_ = 0;
    bool stopped_ = false;
};

}  // namespace game
