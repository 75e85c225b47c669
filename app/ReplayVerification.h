#pragma once
// --verify-replay: plays a replay file headless, as fast as the physics goes (no drawing, no
// sound, no outside services, on a profile in memory), until its run is decided, and holds what
// it reproduces against what the file claims: the outcome, the run clock to the step, and the
// coins picked up (a ride's score in the bike flow). What a leaderboard server would run.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/System.h"
#include "replay/Replay.h"

namespace app {

struct Verdict {
    replay::Replay claimed;
    std::string refusal;  // the file is damaged, not a replay, or not for this game's data
    replay::Outcome outcome = replay::Outcome::None;
    int runSteps = 0;
    int coins = 0;
    bool matches = false;       // all three as the file claims
    double stepSeconds = 0.02;  // the length of the project's physics step
};

// `watcher`: a system added after the engine's own, to time what the verification does
// (benchmarks).
Verdict VerifyReplay(const std::filesystem::path& file,
                     std::unique_ptr<engine::System> watcher = nullptr);
// Prints the verdict; returns the exit status: 0 when it matches, 1 when it does not, 2 when
// the file was refused.
int ReportVerdict(const std::filesystem::path& file, const Verdict& verdict, std::ostream& out,
                  std::ostream& errors);

}  // namespace app
