#pragma once
// Plays a recorded run again: its level scene is loaded on a copy of the player's profile and
// the recorded controls are put on the vehicle at the start of every physics step, where the
// run's own reached it, so the run happens again exactly. While it plays the level keeps its
// panels, analytics and ads to itself (replay::ReplayMode), nothing it does reaches the player's
// progress, and nothing is recorded. Leaving the replay's scene ends it and brings the player's
// profile back.
//
// Seeking re-simulates: forward from where it is, backward from the level start (the scene loads
// again); in a window the clock races through the steps without drawing them. The record of the
// player's last run (what the run report tells) is the player's again once the replay is left.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/LevelInPlay.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/core/Weak.h"
#include "game/RunRecord.h"
#include "replay/Replay.h"
#include "template/RideRecord.h"

namespace engine {
class ProfileStore;
struct ProjectSettings;
}  // namespace engine

namespace app {

class ReplayClock;

class ReplayPlayer final : public engine::System {
  public:
    // `clock`: the window's clock, which the player slows, speeds, holds and races; null in a
    // headless run, whose frames already go as fast as they can.
    ReplayPlayer(std::filesystem::path dataDir, ReplayClock* clock);
    ~ReplayPlayer() override;

    // Why this game, with `project` and its data in `dataDir`, cannot play `run` ("this replay
    // was recorded on another version of level 7"); empty when it can.
    static std::string Refusal(const engine::ProjectSettings& project,
                               const std::filesystem::path& dataDir, const replay::Replay& run);
    enum class Start {
        AtFrameEnd,     // the replay's scene loads at the end of this frame
        Now,            // at once (before the first frame)
        InLoadingScene  // the scene being loaded now is the replay's (from SceneLoading)
    };
    // Starts `run` from its level's start; false when its scene, loaded Now, does not load.
    // Refused runs are not played: check Refusal first.
    bool Play(engine::Engine& engine, replay::Replay run, Start start = Start::AtFrameEnd);
    // Ends the replay, back on the player's own profile; `scene` loads next (a replay racing
    // unseen stays unseen until it has).
    void Leave(engine::Engine& engine, const std::string& scene);

    bool Active() const { return run_.has_value(); }
    // The player's own profile, put aside while the replay plays on a copy; null when none is.
    const engine::ProfileStore* PlayerProfile() const { return playerProfile_.get(); }
    const replay::Replay& Run() const { return *run_; }
    // Physics steps played since the level start.
    int Step() const { return step_; }
    int Length() const { return run_ ? static_cast<int>(run_->steps.size()) : 0; }
    // How the run stood at the first step that found it decided; empty while it is open.
    const std::optional<RunStanding>& Decided() const { return decided_; }
    // How the run stood where the recording's last step began, which is what the file of a run
    // left open claims; empty until the replay has come there.
    const std::optional<RunStanding>& AtLastStep() const { return atLastStep_; }
    // The step a seek is on its way to; empty when none is.
    std::optional<int> SeekTarget() const { return target_; }
    void Seek(engine::Engine& engine, int step);

    // 0.25 to 4 times as fast as the run was played; a window only.
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    void SceneLoading(engine::Engine& engine, int buildIndex) override;
    void SceneLoaded(engine::Engine& engine) override;
    void BeforeFixedStep(engine::Engine& engine) override;
    void EndFrame(engine::Engine& engine) override;

  private:
    int SceneIndex(const engine::Engine& engine) const;
    void ApplyRate();
    // Back to drawing, sound and the machine's time.
    void StopRacing(engine::Engine& engine);
    // Puts back the player's own profile and the record of their last run.
    void RestorePlayersOwn(engine::Engine& engine);
    // A fresh copy of the profile the replay starts on, in the engine's: every start of the
    // replay's level (a seek back too) finds it as the first did.
    void StartProfile(engine::Engine& engine) const;

    std::filesystem::path dataDir_;
    ReplayClock* clock_;
    std::optional<replay::Replay> run_;
    std::unique_ptr<engine::ProfileStore> playerProfile_;
    std::map<std::string, int, std::less<>> startProfile_;
    // The replay bar, kept across the level's reloads so that a drag along it goes on.
    engine::Weak<engine::Object> bar_;
    // The player's last run of either flow, which the replay's level writes over.
    std::optional<game::RunRecord> playersRun_;
    std::optional<bikeflow::RideRecord> playersRide_;
    bool inScene_ = false;
    int step_ = 0;
    std::optional<int> target_;
    std::optional<RunStanding> decided_;
    std::optional<RunStanding> atLastStep_;
    bool releaseOnLoad_ = false;
    double speed_ = 1.0;
    bool paused_ = false;
};

}  // namespace app
