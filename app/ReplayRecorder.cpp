#include "app/ReplayRecorder.h"

#include <chrono>
#include <limits>

#include "app/LevelInPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/UserDataDir.h"
#include "replay/GameVersion.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayMode.h"

namespace app {

ReplayRecorder::ReplayRecorder(std::filesystem::path dataDir,
                               std::optional<replay::ReplayStore> store)
    : fingerprints_(std::move(dataDir)), store_(std::move(store)) {}

void ReplayRecorder::SceneLoaded(engine::Engine& engine) {
    Keep();
    if (replay::ReplayMode::playing)
        return;
    const std::optional<replay::LevelId> level = LevelInPlay(engine);
    if (!level)
        return;
    replay::Replay& run = recording_.emplace();
    run.level = *level;
    run.gameVersion = replay::GameVersion();
    run.fingerprint = fingerprints_.Of(*level);
    // The run's own seed, drawn from the engine's (itself seeded by --seed), and the engine
    // started on it: a replay starts the same numbers.
    engine::Random& random = engine.Rng();
    constexpr int kHalf = std::numeric_limits<int>::max();
    run.seed = static_cast<std::uint64_t>(random.Range(0, kHalf)) << 31 |
               static_cast<std::uint64_t>(random.Range(0, kHalf));
    random.Seed(run.seed);
    run.recordedAt = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
}

// The run is read where the step begins, so what it claims is the same to the step however
// the frames fell.
void ReplayRecorder::BeforeFixedStep(engine::Engine& engine) {
    if (!recording_ || recording_->steps.size() >= static_cast<std::size_t>(replay::kMaxSteps))
        return;
    replay::Replay& run = *recording_;
    if (run.outcome == replay::Outcome::None) {
        const RunStanding standing = StandingInPlay(engine);
        run.outcome = standing.outcome;
        run.runSteps = standing.runSteps;
        run.coins = standing.coins;
    }
    run.steps.push_back(ReadControls(engine));
}

void ReplayRecorder::EndFrame(engine::Engine& engine) {
    if (recording_ && StandingInPlay(engine).shown)
        Keep();
}

void ReplayRecorder::Finish() {
    Keep();
}

void ReplayRecorder::Keep() {
    if (!recording_)
        return;
    replay::Replay run = std::move(*recording_);
    recording_.reset();
    // A level left before "Go" was never driven.
    if (run.outcome == replay::Outcome::None && run.runSteps == 0)
        return;
    lastFile_.clear();
    lastIsBest_ = false;
    if (store_) {
        const replay::ReplayStore::Saved saved = store_->Save(run);
        if (!saved.error.empty())
            engine::Log::ErrorLine("The replay of this run is not kept: ", saved.error);
        lastFile_ = saved.last;
        lastIsBest_ = saved.best;
        engine::PersistUserData();
    }
    last_ = std::move(run);
}

}  // namespace app
