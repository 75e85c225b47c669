#include "app/StopSignals.h"

#include <signal.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {
namespace {

volatile sig_atomic_t gReceived = 0;
volatile sig_atomic_t gCount = 0;

// The first two of any kind end the run at the next frame (`timeout` and a shell's Ctrl+C may
// each send two); a third ends the program at once, for a run stuck in a frame.
constexpr int kSignalsBeforeGivingUp = 3;

void Note(int signal) {
    if (gReceived == 0)
        gReceived = signal;
    gCount = gCount + 1;
    if (gCount >= kSignalsBeforeGivingUp) {
        ::signal(signal, SIG_DFL);
        raise(signal);
    }
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

}  // namespace

StopSignals::StopSignals() {
    gReceived = 0;
    gCount = 0;
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    for (int signal : kStopSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

StopSignals::~StopSignals() {
    for (int signal : kStopSignals)
        ::signal(signal, SIG_DFL);
}

void StopSignals::BeginFrame(engine::Engine& engine) {
    // Once quitting has been requested, the message is not logged again.
    if (gReceived == 0 || engine.App().QuitRequested())
        return;
    engine::Log::Line("Stopped by signal ", static_cast<int>(gReceived), "; ending the run");
    engine.App().Quit();
}

std::optional<int> StopSignals::Received() {
    if (gReceived == 0)
        return std::nullopt;
    return static_cast<int>(gReceived);
}

}  // namespace app
