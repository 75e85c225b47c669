#include "engine/core/Clock.h"

#include <thread>

namespace engine {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()), lastFrameEnd_(start_) {}

double SteadyClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::EndFrame(double targetFrameSeconds) {
    using namespace std::chrono;
    if (targetFrameSeconds > 0.0) {
        const auto frame =
            duration_cast<steady_clock::duration>(duration<double>(targetFrameSeconds));
        const auto deadline = lastFrameEnd_ + frame;
        // A sleep wakes within a few tens of microseconds of its deadline on today's kernels;
        // spinning through the rest of the frame would only burn a core.
        std::this_thread::sleep_until(deadline);
        const auto now = steady_clock::now();
        // After a long frame, start counting afresh instead of rushing to catch up.
        lastFrameEnd_ = (now - deadline > frame) ? now : deadline;
    } else {
        lastFrameEnd_ = steady_clock::now();
    }
}

}  // namespace engine
