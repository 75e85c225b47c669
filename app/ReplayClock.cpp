/*
 * Keeps a time of its own that grows each frame by the machine's elapsed time multiplied by a
 * rate, or by a fixed length while racing.
 */
#include "app/ReplayClock.h"

namespace app {

// Relies on the order the members are declared in: now_ reads machine_, and machineThen_ reads
// now_.
ReplayClock::ReplayClock(std::unique_ptr<engine::Clock> machine)
    : machine_(std::move(machine)), now_(machine_->Now()), machineThen_(now_) {}

void ReplayClock::EndFrame(double targetFrameSeconds) {
    machine_->EndFrame(Racing() ? 0.0 : targetFrameSeconds);
    const double machineNow = machine_->Now();
    now_ += Racing() ? raceFrame_ : (machineNow - machineThen_) * rate_;
    // Kept up to date while racing too, so the real time a race took is not added in one jump on
    // the first normal frame.
    machineThen_ = machineNow;
}

}  // namespace app
