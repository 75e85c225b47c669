#include "app/StopSignals.h"

#include <signal.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {
namespace {

volatile sig_atomic_t gReceived = 0;

void Note(int signal) {
    gReceived = signal;
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

}  // namespace

StopSignals::StopSignals() {
    gReceived = 0;
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // The handler serves once; the next signal of the kind acts as if there were none.
    action.sa_flags = SA_RESETHAND;
    for (int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

StopSignals::~StopSignals() {
    for (int signal : kStopSignals)
        ::signal(signal, SIG_DFL);
}

void StopSignals::BeginFrame(engine::Engine& engine) {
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
