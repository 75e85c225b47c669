/*
 * Plays a recorded run by starting its level with the recorded seed and giving the vehicle the
 * recorded controls before each physics step. Play puts the player's profile aside for an
 * in-memory copy and gets the level loaded; SceneLoaded resets the counters, BeforeFixedStep moves
 * the run on and EndFrame completes a seek. A seek does not jump: the world is simulated fast up
 * to the target, from the level's start when going back. Leave returns the player's profile and
 * records.
 */
#include "app/ReplayPlayer.h"

#include <algorithm>
#include <utility>

#include "app/LevelInPlay.h"
#include "app/ReplayClock.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ProfileStore.h"
#include "engine/render/Renderer.h"
#include "replay/GameVersion.h"
#include "replay/LevelFingerprint.h"
#include "replay/ReplayMode.h"

namespace app {
namespace {

constexpr int kLevelScene = 2;
constexpr double kMinSpeed = 0.25;
constexpr double kMaxSpeed = 4.0;
// A seek races through frames this long: as many steps as the engine takes in one frame.
constexpr int kStepsPerRacingFrame = 5;
constexpr const char* kReplayBar = "prefabs/replay/replay_bar.json";

std::string SceneOf(const replay::LevelId& level) {
    return level.flow == replay::Flow::Bike ? "level" + std::to_string(level.level) : "Level";
}

}  // namespace

// The clock may be null: a seek then runs at the normal pace, and speed and pause are remembered
// without acting on time.
ReplayPlayer::ReplayPlayer(std::filesystem::path dataDir, ReplayClock* clock)
    : dataDir_(std::move(dataDir)), clock_(clock) {}

// A replay ends with its player, whatever else the engine still holds.
ReplayPlayer::~ReplayPlayer() {
    if (run_)
        replay::ReplayMode::playing = replay::ReplayMode::unseen = false;
}

std::string ReplayPlayer::Refusal(const engine::ProjectSettings& project,
                                  const std::filesystem::path& dataDir, const replay::Replay& run) {
    if (run.gameVersion != replay::GameVersion())
        return "this replay was recorded by version " + run.gameVersion +
               " of the game; this is version " + replay::GameVersion();
    if (!project.FindScene(SceneOf(run.level)))
        return "this game has no " + replay::LevelName(run.level);
    // Level data that cannot be read becomes a refusal text too, so the caller gets a message and
    // not a DataError.
    try {
        if (replay::LevelFingerprint(dataDir, run.level) != run.fingerprint)
            return "this replay was recorded on another version of " + replay::LevelName(run.level);
    } catch (const engine::DataError& e) {
        return "the data of " + replay::LevelName(run.level) + " cannot be read: " + e.what();
    }
    return {};
}

// Reads run_ without a test, so callers must make sure there is a run. kLevelScene serves when the
// project has no scene of that name.
int ReplayPlayer::SceneIndex(const engine::Engine& engine) const {
    const engine::SceneEntry* entry = engine.Project().FindScene(SceneOf(run_->level));
    return entry ? entry->index : kLevelScene;
}

bool ReplayPlayer::Play(engine::Engine& engine, replay::Replay run, Start start) {
    // The level starts as the player knows it, with the replay's level and vehicle chosen.
    startProfile_ = (playerProfile_ ? *playerProfile_ : engine.Profile()).Values();
    if (run.level.flow == replay::Flow::Career) {
        startProfile_["Mode"] = run.level.mode;
        startProfile_["LevelNo"] = run.level.level;
        startProfile_["CurrentVehicle"] = run.level.vehicle;
        // The coin counter counts what the run picks up from nothing: a replay fills no purse,
        // and counting up from the player's would look as if it did.
        startProfile_["Coins"] = 0;
    } else {
        startProfile_["selectedBike"] = run.level.vehicle;
    }
    // Only the first Play puts the player's own things aside. When one replay follows another
    // directly, the engine already holds a replay's copy, and saving that would lose the player's
    // profile.
    if (!playerProfile_) {
        playerProfile_ = engine.ReplaceProfile(nullptr);
        if (game::RunRecord::Current().flatLevel >= 0)
            playersRun_ = game::RunRecord::Current();
        if (!bikeflow::RideRecord::Current().scene.empty())
            playersRide_ = bikeflow::RideRecord::Current();
    }
    // Must come before the level loads, so that it starts with the replay's choices in the
    // profile.
    StartProfile(engine);
    run_ = std::move(run);
    inScene_ = false;
    target_.reset();
    replay::ReplayMode::playing = true;
    replay::ReplayMode::unseen = start == Start::InLoadingScene;
    switch (start) {
        case Start::AtFrameEnd:
            return engine.LoadScene(SceneIndex(engine));
        case Start::InLoadingScene:
            return true;
        case Start::Now:
            break;
    }
    // A failed load ends the replay at once, which gives the player's profile and records back.
    if (!engine.LoadSceneNow(SceneIndex(engine)))
        return true;
    Leave(engine, "");
    return false;
}

void ReplayPlayer::Leave(engine::Engine& engine, const std::string& scene) {
    // Comes before a new scene is asked for, so that scene finds the player's own profile.
    RestorePlayersOwn(engine);
    if (engine::Object* bar = bar_.Get())
        engine.Destroy(*bar);
    replay::ReplayMode::playing = false;
    replay::ReplayMode::unseen = false;
    run_.reset();
    inScene_ = false;
    target_.reset();
    paused_ = false;
    speed_ = 1.0;
    if (scene.empty()) {
        StopRacing(engine);
        return;
    }
    // A race is not stopped here: SceneLoaded sees this flag and calls StopRacing once the new
    // scene is there, so the renderer and the audio are released only then.
    releaseOnLoad_ = true;
    engine.LoadScene(scene);
}

void ReplayPlayer::StopRacing(engine::Engine& engine) {
    releaseOnLoad_ = false;
    if (!clock_)
        return;
    // Noted before the race is stopped, because only a race held the frames and paused the audio.
    const bool racing = clock_->Racing();
    clock_->StopRacing();
    // Without a run the clock goes back to the normal rate; with one it takes up the pause or
    // speed chosen during the race.
    clock_->SetRate(run_ && paused_ ? 0.0 : run_ ? speed_ : 1.0);
    if (!racing)
        return;
    if (auto* renderer = engine.GetSystem<engine::Renderer>())
        renderer->HoldFrames(false);
    if (auto* audio = engine.GetSystem<engine::Audio>())
        audio->Resume();
}

// A fresh copy is made at each start of the level, so what the level stored on one pass cannot
// change the next, as after a backward seek.
void ReplayPlayer::StartProfile(engine::Engine& engine) const {
    auto copy = engine::ProfileStore::Open(engine::ProfileStore::kInMemory);
    for (const auto& [key, value] : startProfile_)
        copy->SetInt(key, value);
    engine.ReplaceProfile(std::move(copy));
}

// Each part is emptied as it is given back, so a second call changes nothing.
void ReplayPlayer::RestorePlayersOwn(engine::Engine& engine) {
    if (playerProfile_)
        engine.ReplaceProfile(std::move(playerProfile_));
    if (playersRun_)
        game::RunRecord::Current() = *std::exchange(playersRun_, std::nullopt);
    if (playersRide_)
        bikeflow::RideRecord::Current() = *std::exchange(playersRide_, std::nullopt);
}

void ReplayPlayer::Seek(engine::Engine& engine, int step) {
    if (!run_)
        return;
    step = std::clamp(step, 0, Length());
    // With a seek pending, even the current step is a real request: it has to replace the old
    // target.
    if (step == step_ && !target_)
        return;
    // Backward: the level from its start, at the end of this frame.
    if (step < step_)
        engine.LoadScene(SceneIndex(engine));
    // From step 500, a seek to 700 simulates the next 200 steps, while one to 200 loads the level
    // again and simulates its first 200.
    target_ = step;
    // A race already under way only gets the new target, so the renderer is held and the audio
    // paused once per race, as StopRacing undoes them once.
    if (clock_ && !clock_->Racing()) {
        clock_->Race(kStepsPerRacingFrame * engine.GetTime().fixedDeltaTime);
        if (auto* renderer = engine.GetSystem<engine::Renderer>())
            renderer->HoldFrames(true);
        if (auto* audio = engine.GetSystem<engine::Audio>())
            audio->Pause();
    }
}

void ReplayPlayer::SetSpeed(double speed) {
    speed_ = std::clamp(speed, kMinSpeed, kMaxSpeed);
    ApplyRate();
}

void ReplayPlayer::SetPaused(bool paused) {
    paused_ = paused;
    ApplyRate();
}

void ReplayPlayer::ApplyRate() {
    // During a race the choice is only remembered; StopRacing applies it.
    if (clock_ && !clock_->Racing())
        clock_->SetRate(paused_ ? 0.0 : speed_);
}

void ReplayPlayer::SceneLoading(engine::Engine& engine, int buildIndex) {
    if (run_ && buildIndex == SceneIndex(engine))
        StartProfile(engine);
}

void ReplayPlayer::SceneLoaded(engine::Engine& engine) {
    if (releaseOnLoad_)
        StopRacing(engine);
    if (!run_)
        return;
    if (engine.ActiveSceneIndex() != SceneIndex(engine)) {
        // The replay's scene was left for another.
        if (inScene_)
            Leave(engine, "");
        return;
    }
    inScene_ = true;
    step_ = 0;
    decided_.reset();
    atLastStep_.reset();
    // Seeded before the first step, so the level draws the same random numbers on each pass; with
    // others the recorded controls would meet a different course of events.
    engine.Rng().Seed(run_->seed);
    // The bar outlives scene loads, so a backward seek finds it in place and must not make a
    // second one. An unseen replay gets none.
    if (replay::ReplayMode::unseen || bar_)
        return;
    std::string why;
    auto prefab = engine.GetAssets().Load<engine::Prefab>(kReplayBar, &why);
    engine::Object* bar = prefab ? engine.Instantiate(prefab, {}, 0.f) : nullptr;
    // A missing bar does not stop the replay; it plays on without one.
    if (!bar) {
        engine::Log::ErrorLine("No replay bar: ", why);
        return;
    }
    engine.DontDestroyOnLoad(*bar);
    bar_ = bar;
}

void ReplayPlayer::BeforeFixedStep(engine::Engine& engine) {
    if (!inScene_)
        return;
    // Read where the recording read it, so the two agree to the step.
    const bool lastStep = step_ + 1 == Length();
    // The first outcome found is kept. The standing is read once more ahead of the last recorded
    // step, which for a 1000-step run is when step_ is 999.
    if (!decided_ || lastStep) {
        const RunStanding standing = StandingInPlay(engine);
        if (!decided_ && standing.outcome != replay::Outcome::None)
            decided_ = standing;
        if (lastStep)
            atLastStep_ = standing;
    }
    WriteControls(engine, run_->ControlsAt(static_cast<std::size_t>(step_)));
    // Counting does not stop at the run's length; ReplayEnding needs the steps beyond it.
    ++step_;
}

void ReplayPlayer::EndFrame(engine::Engine& engine) {
    if (replay::ReplayMode::unseen) {
        replay::ReplayMode::unseenGameSeconds += engine.GetTime().deltaTime;
        replay::ReplayMode::unseenRealSeconds += engine.GetTime().unscaledDeltaTime;
    }
    if (!target_ || !inScene_)
        return;
    const int left = *target_ - step_;
    // With 3 steps left at 0.02 s each, the next frame is made 0.06 s long; a full racing frame of
    // 5 steps would overshoot the target by 2.
    if (left > 0) {
        // The last racing frame takes just the steps still to go.
        if (clock_ && left < kStepsPerRacingFrame)
            clock_->Race(left * engine.GetTime().fixedDeltaTime);
        return;
    }
    target_.reset();
    StopRacing(engine);
}

}  // namespace app
